// The Wayland counterpart of x-ink-trace, with the same command line and
// output: follows the top edge of the ink (any pixel that is not near-white)
// inside a rectangle of the screen, copying it from the compositor
// (wlr-screencopy) as often as the output refreshes, so that every repaint
// of a 20 ms animation is seen. Prints one line whenever the edge moves, and
// once at the start:
//   MS GAP TOP
// MS: milliseconds since the start; GAP: at most this many milliseconds lie
// between the moment the sample before (which still showed the old edge) and
// this one were taken; TOP: the edge's row within the rectangle, or -1 when
// the rectangle holds no ink.
//   wl-ink-trace [--paints] OUTPUT X Y WIDTH HEIGHT SECONDS
// OUTPUT is the number of the output (0 for the first); X Y WIDTH HEIGHT are
// in its pixels, whatever its scale.
// With --paints each line gains a fourth field, the paints since the first
// line. No client can see another's commits here, so every move of the edge
// counts as one paint: right for text that moves on every paint, as long as
// the copies keep up with the output. A frame they miss shows up as a move
// of two steps in one paint, so it fails a judge instead of passing it.
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Antialiased glyph edges are grey; the background is pure white.
constexpr uint32_t inkBelow = 0xe6;

struct Globals
{
    std::vector<wl_output*> outputs;
    int32_t scale = 1;
    wl_shm* shm = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
};

void OnOutputScale(void* data, wl_output*, int32_t factor)
{
    static_cast<Globals*>(data)->scale = factor;
}
void OnOutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                      const char*, int32_t)
{
}
void OnOutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OnOutputDone(void*, wl_output*) {}

const wl_output_listener outputListener = {OnOutputGeometry, OnOutputMode, OnOutputDone,
                                           OnOutputScale,    nullptr,      nullptr};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    const std::string which = interface;
    if (which == wl_output_interface.name)
    {
        globals->outputs.push_back(
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2)));
    }
    else if (which == wl_shm_interface.name)
    {
        globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
    else if (which == zwlr_screencopy_manager_v1_interface.name)
    {
        globals->screencopy = static_cast<zwlr_screencopy_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

// One shared-memory buffer, made again only when the compositor asks for
// another size or format.
struct Buffer
{
    wl_buffer* buffer = nullptr;
    void* pixels = nullptr;
    size_t size = 0;
    uint32_t format = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;

    void Release()
    {
        if (buffer != nullptr)
        {
            wl_buffer_destroy(buffer);
            munmap(pixels, size);
            buffer = nullptr;
        }
    }

    bool Make(wl_shm* shm, uint32_t newFormat, uint32_t newWidth, uint32_t newHeight,
              uint32_t newStride)
    {
        if (buffer != nullptr && format == newFormat && width == newWidth && height == newHeight
            && stride == newStride)
        {
            return true;
        }
        Release();
        format = newFormat;
        width = newWidth;
        height = newHeight;
        stride = newStride;
        size = static_cast<size_t>(stride) * height;
        const int fd = memfd_create("ink-trace", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0)
        {
            return false;
        }
        pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
        buffer = wl_shm_pool_create_buffer(pool, 0, static_cast<int32_t>(width),
                                           static_cast<int32_t>(height),
                                           static_cast<int32_t>(stride), format);
        wl_shm_pool_destroy(pool);
        close(fd);
        return pixels != MAP_FAILED;
    }
};

struct Capture
{
    wl_shm* shm = nullptr;
    Buffer* buffer = nullptr;
    bool yInverted = false;
    bool done = false;
    bool failed = false;
};

void OnFrameBuffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
                   uint32_t height, uint32_t stride)
{
    auto* capture = static_cast<Capture*>(data);
    if (!capture->buffer->Make(capture->shm, format, width, height, stride))
    {
        capture->failed = capture->done = true;
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame, capture->buffer->buffer);
}

void OnFrameFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags)
{
    static_cast<Capture*>(data)->yInverted = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}

void OnFrameReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t)
{
    static_cast<Capture*>(data)->done = true;
}

void OnFrameFailed(void* data, zwlr_screencopy_frame_v1*)
{
    auto* capture = static_cast<Capture*>(data);
    capture->failed = capture->done = true;
}

const zwlr_screencopy_frame_v1_listener frameListener = {OnFrameBuffer, OnFrameFlags, OnFrameReady,
                                                         OnFrameFailed};

// The formats sway offers are 32-bit little-endian xRGB or xBGR: blue, green
// and red are the three low bytes either way, in one order or the other.
bool IsInk(uint32_t pixel)
{
    return (pixel & 0xffU) < inkBelow || ((pixel >> 8) & 0xffU) < inkBelow
           || ((pixel >> 16) & 0xffU) < inkBelow;
}

int InkTop(const Buffer& buffer, bool yInverted)
{
    const auto* bytes = static_cast<const unsigned char*>(buffer.pixels);
    const int height = static_cast<int>(buffer.height);
    for (int y = 0; y < height; ++y)
    {
        const int row = yInverted ? height - 1 - y : y;
        const auto* line = bytes + static_cast<size_t>(row) * buffer.stride;
        for (uint32_t x = 0; x < buffer.width; ++x)
        {
            uint32_t pixel = 0;
            for (int byte = 3; byte >= 0; --byte)
            {
                pixel = (pixel << 8) | line[x * 4 + static_cast<uint32_t>(byte)];
            }
            if (IsInk(pixel))
            {
                return y;
            }
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    const bool countPaints = args.size() > 1 && args[1] == "--paints";
    if (countPaints)
    {
        args.erase(args.begin() + 1);
    }
    if (args.size() != 7)
    {
        std::fputs("usage: wl-ink-trace [--paints] OUTPUT X Y WIDTH HEIGHT SECONDS\n", stderr);
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
    {
        std::fputs("wl-ink-trace: cannot connect to the compositor\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    const auto outputIndex = std::stoul(args[1]);
    if (globals.shm == nullptr || globals.screencopy == nullptr
        || outputIndex >= globals.outputs.size())
    {
        std::fputs("wl-ink-trace: no such output, or no screen copy\n", stderr);
        return 1;
    }
    wl_output* output = globals.outputs[outputIndex];
    wl_output_add_listener(output, &outputListener, &globals);
    wl_display_roundtrip(display);
    // The region is asked for in the output's logical coordinates.
    const int scale = globals.scale;
    const int x = std::stoi(args[2]) / scale;
    const int y = std::stoi(args[3]) / scale;
    const int width = std::stoi(args[4]) / scale;
    const int height = std::stoi(args[5]) / scale;
    const double seconds = std::stod(args[6]);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto msSince = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    };

    Buffer buffer;
    int lastTop = -2;
    long moves = -1;
    int status = 0;
    auto lastRequest = start;
    while (static_cast<double>(msSince(start, Clock::now())) < seconds * 1000)
    {
        // The compositor takes the picture at its next output frame.
        const auto request = Clock::now();
        Capture capture{globals.shm, &buffer};
        zwlr_screencopy_frame_v1* frame = zwlr_screencopy_manager_v1_capture_output_region(
            globals.screencopy, 0, output, x, y, width, height);
        zwlr_screencopy_frame_v1_add_listener(frame, &frameListener, &capture);
        while (!capture.done && wl_display_dispatch(display) >= 0)
        {
        }
        zwlr_screencopy_frame_v1_destroy(frame);
        const auto now = Clock::now();
        if (!capture.done || capture.failed)
        {
            std::fputs("wl-ink-trace: cannot read the screen\n", stderr);
            status = 1;
            break;
        }
        const int top = InkTop(buffer, capture.yInverted);
        if (top != lastTop)
        {
            ++moves;
            const auto ms = static_cast<long long>(msSince(start, now));
            const auto gap = static_cast<long long>(msSince(lastRequest, now));
            const int printed = countPaints ? std::printf("%lld %lld %d %ld\n", ms, gap, top, moves)
                                            : std::printf("%lld %lld %d\n", ms, gap, top);
            // A reader that has seen enough closes the pipe; that ends us.
            if (printed < 0 || std::fflush(stdout) != 0)
            {
                break;
            }
            lastTop = top;
        }
        lastRequest = request;
    }
    buffer.Release();
    zwlr_screencopy_manager_v1_destroy(globals.screencopy);
    wl_shm_destroy(globals.shm);
    for (wl_output* each : globals.outputs)
    {
        wl_output_destroy(each);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
