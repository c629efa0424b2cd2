// Asks a window's client whether it still answers: sends the window
// manager's _NET_WM_PING and waits for the client to send it back to the root
// window, which a client does from its event loop. A client that is hung, or
// stuck in a handler, does not answer.
//   x-ping WINDOW_ID TIMEOUT_SECONDS
// Exits with 0 once the answer came, 1 if none came in time, 3 if the window
// is gone (its program ending, say).
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{

bool windowGone = false;

// Xlib's XErrorHandler type fixes the parameters, const or not.
// cppcheck-suppress constParameterCallback
int NoteError(Display*, XErrorEvent* error)
{
    windowGone = windowGone || error->error_code == BadWindow;
    return 0;
}

bool IsAnswer(const XEvent& event, Atom protocols, Atom ping, long serial, Window window)
{
    return event.type == ClientMessage && event.xclient.message_type == protocols
           && static_cast<Atom>(event.xclient.data.l[0]) == ping
           && event.xclient.data.l[1] == serial
           && static_cast<Window>(event.xclient.data.l[2]) == window;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: x-ping WINDOW_ID TIMEOUT_SECONDS\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fputs("x-ping: cannot open the display\n", stderr);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const auto timeout = std::chrono::duration<double>(std::strtod(argv[2], nullptr));
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to whoever listens on the root window's substructure.
    XSelectInput(display, root, SubstructureNotifyMask);

    // Any number the client echoes will do; the time keeps it unique.
    const long serial = static_cast<long>(
        std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSetErrorHandler(NoteError);
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    if (windowGone)
    {
        XCloseDisplay(display);
        return 3;
    }

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        while (XPending(display) > 0)
        {
            XNextEvent(display, &event);
            if (IsAnswer(event, protocols, ping, serial, window))
            {
                XCloseDisplay(display);
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    std::fprintf(stderr, "x-ping: window %s did not answer within %s s\n", argv[1], argv[2]);
    XCloseDisplay(display);
    return 1;
}
