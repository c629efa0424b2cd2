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
//   x-ink-trace [--paints] WINDOW X Y WIDTH HEIGHT SECONDS
// With --paints each line gains a fourth field, and a line is printed
// whenever it changes too:
//   MS GAP TOP PAINTS
// PAINTS: how many times the window has been drawn on inside the rectangle
// since the start, up to the picture this line was read from, counted with
// X DAMAGE. Exact however late the samples come: the server stamps each
// damage report with the last request of ours it had handled, so a report
// older than the picture's request belongs to the picture.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace
{

// Antialiased glyph edges are grey; the background is pure white.
constexpr unsigned long inkBelow = 0xe6;

// Whether a pixel is ink: a channel below inkBelow, compared where the
// channel's mask puts it, with the limits shifted there once per picture,
// since a picture is read every few milliseconds, pixel by pixel.
class InkTest
{
public:
    explicit InkTest(const XImage& image)
        : redMask(image.red_mask), greenMask(image.green_mask), blueMask(image.blue_mask),
          redLimit(LimitFor(redMask)), greenLimit(LimitFor(greenMask)),
          blueLimit(LimitFor(blueMask))
    {
    }

    bool operator()(unsigned long pixel) const
    {
        return (pixel & redMask) < redLimit || (pixel & greenMask) < greenLimit
               || (pixel & blueMask) < blueLimit;
    }

private:
    static unsigned long LimitFor(unsigned long mask)
    {
        int shift = 0;
        while (mask != 0 && ((mask >> shift) & 1) == 0)
        {
            ++shift;
        }
        return inkBelow << shift;
    }

    unsigned long redMask;
    unsigned long greenMask;
    unsigned long blueMask;
    unsigned long redLimit;
    unsigned long greenLimit;
    unsigned long blueLimit;
};

// Whether the server's pixels can be read straight from the picture's
// bytes: 32 bits each, in this machine's byte order (as Xvfb sends them).
bool ReadableAsWords(const XImage& image)
{
    const std::uint32_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    const int hostOrder = first == 1 ? LSBFirst : MSBFirst;
    return image.format == ZPixmap && image.bits_per_pixel == 32 && image.byte_order == hostOrder;
}

int InkTop(XImage& image, int width, int height)
{
    const InkTest isInk(image);
    const bool words = ReadableAsWords(image);
    for (int y = 0; y < height; ++y)
    {
        const char* row = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
        for (int x = 0; x < width; ++x)
        {
            unsigned long pixel = 0;
            if (words)
            {
                std::uint32_t word = 0;
                std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
                pixel = word;
            }
            else
            {
                pixel = XGetPixel(&image, x, y);
            }
            if (isInk(pixel))
            {
                return y;
            }
        }
    }
    return -1;
}

// Counts the drawing operations on a window that touched a rectangle of it.
class PaintCounter
{
public:
    PaintCounter(Display* display, Window window, XRectangle area) : display(display), area(area)
    {
        int error = 0;
        if (XDamageQueryExtension(display, &eventBase, &error) == 0)
        {
            return;
        }
        damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        // Nothing drawn before the start counts.
        XSync(display, False);
        Attribute(NextRequest(display));
        counted = 0;
        touched = false;
    }

    ~PaintCounter()
    {
        if (damage != 0)
        {
            XDamageDestroy(display, damage);
        }
    }

    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    bool Working() const { return damage != 0; }
    long Counted() const { return counted; }

    // Counts every report that the server made before it handled the
    // request with this serial; later ones wait for the next picture.
    void Attribute(unsigned long request)
    {
        XEvent event;
        while (XEventsQueued(display, QueuedAfterReading) > 0)
        {
            XPeekEvent(display, &event);
            if (event.type == eventBase + XDamageNotify
                && static_cast<long>(event.xany.serial - request) >= 0)
            {
                return;
            }
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify)
            {
                continue;
            }
            // One operation comes as one report per rectangle, the last
            // without "more".
            XDamageNotifyEvent report;
            static_assert(sizeof report <= sizeof event);
            std::memcpy(&report, &event, sizeof report);
            touched = touched || Overlaps(report.area);
            if (report.more == 0)
            {
                counted += touched ? 1 : 0;
                touched = false;
            }
        }
    }

private:
    bool Overlaps(const XRectangle& r) const
    {
        return r.x < area.x + area.width && area.x < r.x + r.width && r.y < area.y + area.height
               && area.y < r.y + r.height;
    }

    Display* display;
    XRectangle area;
    Damage damage = 0;
    int eventBase = 0;
    long counted = 0;
    bool touched = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool countPaints = argc > 1 && std::strcmp(argv[1], "--paints") == 0;
    if (countPaints)
    {
        --argc;
        ++argv;
    }
    if (argc != 7)
    {
        std::fputs("usage: x-ink-trace [--paints] WINDOW X Y WIDTH HEIGHT SECONDS\n", stderr);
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
    std::unique_ptr<PaintCounter> paints;
    if (countPaints)
    {
        paints = std::make_unique<PaintCounter>(
            display, window,
            XRectangle{static_cast<short>(x), static_cast<short>(y),
                       static_cast<unsigned short>(width), static_cast<unsigned short>(height)});
        if (!paints->Working())
        {
            std::fputs("x-ink-trace: the X server has no DAMAGE extension\n", stderr);
            return 1;
        }
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto msSince = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    };

    int lastTop = -2;
    long lastPaints = -1;
    auto lastRequest = start;
    while (static_cast<double>(msSince(start, Clock::now())) < seconds * 1000)
    {
        // The server takes the picture somewhere between request and reply.
        const auto request = Clock::now();
        const unsigned long serial = NextRequest(display);
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        const auto now = Clock::now();
        if (image == nullptr)
        {
            std::fputs("x-ink-trace: cannot read the window\n", stderr);
            return 1;
        }
        const int top = InkTop(*image, width, height);
        XDestroyImage(image);
        long painted = -1;
        if (paints)
        {
            paints->Attribute(serial);
            painted = paints->Counted();
        }
        if (top != lastTop || painted != lastPaints)
        {
            const long long ms = msSince(start, now);
            const long long gap = msSince(lastRequest, now);
            // A reader that has seen enough closes the pipe; that ends us.
            const int printed = paints ? std::printf("%lld %lld %d %ld\n", ms, gap, top, painted)
                                       : std::printf("%lld %lld %d\n", ms, gap, top);
            if (printed < 0 || std::fflush(stdout) != 0)
            {
                break;
            }
            lastTop = top;
            lastPaints = painted;
        }
        lastRequest = request;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    paints.reset();
    XCloseDisplay(display);
    return 0;
}
