/* Start-up of a Windows program under Wine, from outside: the wall time from
 * just before exec to the MapNotify, on the root of a display with no
 * window manager, of a top-level window whose WM_CLASS is the given one.
 * Then the program is ended (SIGKILL: Wine's process is the one exec'd).
 *   map-time CLASS -- COMMAND [ARGS...]
 * Prints "mapped_ms=N", or fails after 30 s. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int has_class(Display *dpy, Window window, const char *wanted)
{
    XClassHint hint = {0};
    if (!XGetClassHint(dpy, window, &hint))
        return 0;
    int found = (hint.res_class && !strcasecmp(hint.res_class, wanted))
                || (hint.res_name && !strcasecmp(hint.res_name, wanted));
    XFree(hint.res_name);
    XFree(hint.res_class);
    return found;
}

int main(int argc, char **argv)
{
    if (argc < 4 || strcmp(argv[2], "--")) {
        fputs("usage: map-time CLASS -- COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fputs("map-time: no display\n", stderr);
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0 && now_ms() - start < 30000) {
        if (!XPending(dpy)) {
            struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
            poll(&pfd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect
            && has_class(dpy, event.xmap.window, argv[1]))
            mapped = now_ms() - start;
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    if (mapped < 0) {
        fputs("map-time: no window within 30 s\n", stderr);
        return 1;
    }
    printf("mapped_ms=%.1f\n", mapped);
    return 0;
}
