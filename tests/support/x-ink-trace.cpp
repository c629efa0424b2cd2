// Follows the top edge of the ink (any pixel that is not near-white) inside a
// rectangle of a window, reading the window's pixels from the X server every
// few milliseconds: far faster than a screenshot tool can, so that every
// repaint of a 20 ms animation is seen. Prints one line whenever the edge
// moves, and once at the start:
//   MS GAP TOP
// MS: milliseconds since the start; GAP: at most this many milliseconds lie
// between the moment the sample before (which still showed the old edge) and
// this one were taken; TOP: the edge's row within the rectangle, or -1 when
// the rectangle holds no ink.
//   x-ink-trace WINDOW X Y WIDTH HEIGHT SECONDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{

// Antialiased glyph edges are grey; the background is pure white.
constexpr unsigned long inkBelow = 0xe6;

bool IsInk(unsigned long pixel, const XImage& image)
{
    auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        while (mask != 0 && (mask & 1) == 0)
        {
            mask >>= 1;
            value >>= 1;
        }
        return value;
    };
    return channel(image.red_mask) < inkBelow || channel(image.green_mask) < inkBelow
           || channel(image.blue_mask) < inkBelow;
}

int InkTop(XImage& image, int width, int height)
{
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (IsInk(XGetPixel(&image, x, y), image))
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
    if (argc != 7)
    {
        std::fputs("usage: x-ink-trace WINDOW X Y WIDTH HEIGHT SECONDS\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fputs("x-ink-trace: cannot open the display\n", stderr);
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const double seconds = std::atof(argv[6]);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto msSince = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    };

    int lastTop = -2;
    auto lastRequest = start;
    while (static_cast<double>(msSince(start, Clock::now())) < seconds * 1000)
    {
        // The server takes the picture somewhere between request and reply.
        const auto request = Clock::now();
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        const auto now = Clock::now();
        if (image == nullptr)
        {
            std::fputs("x-ink-trace: cannot read the window\n", stderr);
            return 1;
        }
        const int top = InkTop(*image, width, height);
        XDestroyImage(image);
        if (top != lastTop)
        {
            // A reader that has seen enough closes the pipe; that ends us.
            if (std::printf("%lld %lld %d\n", static_cast<long long>(msSince(start, now)),
                            static_cast<long long>(msSince(lastRequest, now)), top)
                    < 0
                || std::fflush(stdout) != 0)
            {
                break;
            }
            lastTop = top;
        }
        lastRequest = request;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XCloseDisplay(display);
    return 0;
}
