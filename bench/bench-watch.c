/* Runs one program on the current X display and measures it from outside:
 *   bench-watch [--warmup S] [--measure S] [--callgrind] -- PROGRAM [ARGS...]
 *
 * - start-up: wall time from just before exec to the program's top-level
 *   window being mapped (MapNotify on the root) and to the first frame in
 *   which the white panel shows the text (X DAMAGE, then a read-back);
 * - then clicks the "Start" button with XTest, waits --warmup seconds and,
 *   over --measure seconds, records every frame of the panel (DAMAGE events,
 *   stamped with the server's clock), reads each frame back to check that the
 *   text moved exactly one step, and samples the process's CPU time;
 * - memory (VmRSS, Private_Dirty) at the end of the window;
 * - with --callgrind, the program runs under callgrind with instrumentation
 *   off, and the window is bracketed by `callgrind_control -i on/off`.
 * Finally it sends the window a close request and waits for the exit.
 * Prints key=value lines on stdout. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Display *dpy;
static pid_t child;
static Window win;

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void die(const char *message)
{
    fprintf(stderr, "bench-watch: %s\n", message);
    if (child > 0)
        kill(child, SIGKILL);
    exit(1);
}

/* Waits up to timeout_ms for an X event; returns 1 if one is queued. */
static int wait_event(double timeout_ms)
{
    if (XPending(dpy))
        return 1;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    int ms = timeout_ms < 0 ? 0 : (int)timeout_ms;
    if (poll(&pfd, 1, ms) > 0)
        return XPending(dpy) > 0;
    return 0;
}

static int child_alive(void)
{
    return waitpid(child, NULL, WNOHANG) == 0;
}

static long window_pid(Window w)
{
    static Atom net_wm_pid;
    if (!net_wm_pid)
        net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1)
        pid = *(long *)data;
    if (data)
        XFree(data);
    return pid;
}

typedef struct
{
    int x, y, w, h;
} Rect;

static int is_white(unsigned long p)
{
    return (p & 0xffffff) == 0xffffff;
}

static int is_ink(unsigned long p)
{
    int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return r * 3 + g * 6 + b < 128 * 10;
}

/* The panel is the only pure white area of the window; it counts as showing
 * the text once that area has the panel's size and dark pixels inside it. */
static int find_panel(Rect *panel)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, win, &attrs) || attrs.map_state != IsViewable)
        return 0;
    XImage *image = XGetImage(dpy, win, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    /* Rows that are mostly white belong to the panel; a button's highlight
     * has white pixels too, but few per row. */
    int x0 = attrs.width, y0 = attrs.height, x1 = -1, y1 = -1;
    for (int y = 0; y < attrs.height; ++y)
    {
        int count = 0, first = -1, last = -1;
        for (int x = 0; x < attrs.width; ++x)
            if (is_white(XGetPixel(image, x, y)))
            {
                ++count;
                if (first < 0)
                    first = x;
                last = x;
            }
        if (count < 300)
            continue;
        if (first < x0) x0 = first;
        if (last > x1) x1 = last;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
    }
    int found = 0;
    if (x1 - x0 + 1 >= 380 && y1 - y0 + 1 >= 250)
    {
        int ink = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                ink += is_ink(XGetPixel(image, x, y));
        if (ink >= 20)
        {
            *panel = (Rect){x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            found = 1;
        }
    }
    XDestroyImage(image);
    return found;
}

/* Lowest row of the panel holding ink: the text's descenders are never
 * clipped, so this follows the text's position exactly. -1 if none. */
static int ink_bottom(const Rect *panel)
{
    XImage *image = XGetImage(dpy, win, panel->x, panel->y, panel->w, panel->h, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int bottom = -1;
    for (int y = panel->h - 1; y >= 0 && bottom < 0; --y)
        for (int x = 0; x < panel->w; ++x)
            if (is_ink(XGetPixel(image, x, y)))
            {
                bottom = y;
                break;
            }
    XDestroyImage(image);
    return bottom;
}

static double cpu_ticks(void)
{
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)child);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    char *p = strrchr(buf, ')');
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    /* After the command name: state is field 3, utime 14, stime 15. */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (double)(utime + stime);
}

/* Sum of every thread's run time in ns: the same quantity as utime+stime,
 * without the 10 ms tick. */
static double cpu_ns(void)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)child);
    DIR *dir = opendir(path);
    if (!dir)
        return -1;
    double total = 0;
    struct dirent *entry;
    while ((entry = readdir(dir)))
    {
        if (entry->d_name[0] == '.')
            continue;
        char file[300];
        if (strlen(entry->d_name) > 32)
            continue;
        snprintf(file, sizeof file, "%s/%s/schedstat", path, entry->d_name);
        FILE *f = fopen(file, "r");
        if (!f)
            continue;
        double ns = 0;
        if (fscanf(f, "%lf", &ns) == 1)
            total += ns;
        fclose(f);
    }
    closedir(dir);
    return total;
}

static long proc_field_kib(const char *file, const char *key)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)child, file);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long value = -1;
    size_t len = strlen(key);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, key, len) == 0 && line[len] == ':')
        {
            value = strtol(line + len + 1, NULL, 10);
            break;
        }
    fclose(f);
    return value;
}

static void callgrind_control(const char *what)
{
    char command[128];
    snprintf(command, sizeof command, "callgrind_control %s %d >/dev/null", what, (int)child);
    if (system(command) != 0)
        fprintf(stderr, "bench-watch: '%s' failed\n", command);
}

static int compare_double(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static double percentile(const double *sorted, int n, double p)
{
    if (n == 0)
        return 0;
    double rank = p * (n - 1);
    int i = (int)rank;
    if (i + 1 >= n)
        return sorted[n - 1];
    return sorted[i] + (rank - i) * (sorted[i + 1] - sorted[i]);
}

typedef struct
{
    double warmup_s, measure_s;
    int callgrind;
    char **command;
} Options;

/* Returns 0 when a command to run follows the options. */
static int parse_options(int argc, char **argv, Options *options)
{
    *options = (Options){2, 12, 0, NULL};
    int arg = 1;
    for (; arg < argc; ++arg)
    {
        if (!strcmp(argv[arg], "--warmup") && arg + 1 < argc)
            options->warmup_s = atof(argv[++arg]);
        else if (!strcmp(argv[arg], "--measure") && arg + 1 < argc)
            options->measure_s = atof(argv[++arg]);
        else if (!strcmp(argv[arg], "--callgrind"))
            options->callgrind = 1;
        else if (!strcmp(argv[arg], "--"))
        {
            ++arg;
            break;
        }
        else
            break;
    }
    if (arg >= argc)
        return -1;
    options->command = argv + arg;
    return 0;
}

/* Opens the display and listens for top-level windows being mapped; returns
 * the DAMAGE extension's first event number. */
static int open_display(void)
{
    dpy = XOpenDisplay(NULL);
    if (!dpy)
        die("cannot open the display");
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error))
        die("the X server has no DAMAGE extension");
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    return damage_event;
}

/* Forks and execs the program; returns the time just before the fork, where
 * the start-up clock starts. */
static double start_program(char **command)
{
    const double t_exec = now_ms();
    child = fork();
    if (child < 0)
        die("fork failed");
    if (child == 0)
    {
        execvp(command[0], command);
        fprintf(stderr, "bench-watch: cannot run %s: %s\n", command[0], strerror(errno));
        _exit(127);
    }
    return t_exec;
}

/* Start-up, part one: the program's top-level window is mapped. Sets win and
 * returns the time of its MapNotify. */
static double wait_for_window(double t_exec, double slow)
{
    Window root = DefaultRootWindow(dpy);
    double t_map = 0;
    while (!win)
    {
        if (now_ms() - t_exec > 30e3 * slow || !child_alive())
            die("no window was mapped");
        if (!wait_event(50))
            continue;
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
        {
            long pid = window_pid(event.xmap.window);
            if (pid == child || pid < 0)
            {
                t_map = now_ms();
                win = event.xmap.window;
            }
        }
    }
    XSelectInput(dpy, root, NoEventMask);
    return t_map;
}

/* Part two: the first frame that shows the text on the white panel. A
 * read-back on every damage, and every 10 ms in case a frame came before the
 * damage object existed. Returns its time and where the panel is. */
static double wait_for_first_frame(double t_exec, double slow, Rect *panel)
{
    double t_first = 0;
    while (!t_first)
    {
        if (now_ms() - t_exec > 30e3 * slow || !child_alive())
            die("the panel never showed the text");
        wait_event(10);
        while (XPending(dpy))
        {
            XEvent event;
            XNextEvent(dpy, &event);
        }
        if (find_panel(panel))
            t_first = now_ms();
    }
    fprintf(stderr, "bench-watch: panel %dx%d at (%d,%d)\n", panel->w, panel->h, panel->x, panel->y);
    return t_first;
}

/* The layout's scale, from the panel's width (392 at the standard scale):
 * larger text (GDK_DPI_SCALE) enlarges the whole layout and the text's step. */
static double layout_scale(const Rect *panel)
{
    return panel->w / 392.0;
}

/* The button sits at (264, 304) in the area that holds the panel at (0, 8),
 * both scaled; click its middle. */
static void click_start(const Rect *panel)
{
    int rx, ry;
    Window unused;
    const double s = layout_scale(panel);
    XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), panel->x + (int)((264 + 30) * s),
                          panel->y + (int)((304 + 12 - 8) * s), &rx, &ry, &unused);
    XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
    XSync(dpy, False);
    usleep(100 * 1000);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
}

/* What the animation window gathered. */
typedef struct
{
    double *stamps; /* server time stamp of each frame inside the window */
    int frames, max_frames;
    long last_stamp;
    int frames_seen; /* all frames since the click */
    int last_judged_frame, last_bottom;
    int judged, one_step, no_step, multi_step;
    double cpu_ticks0, cpu_ticks1, cpu_ns0, cpu_ns1, wall_ms;
} Animation;

/* Frames: damage inside the panel, one frame per server millisecond stamp
 * cluster (a paint may report several rectangles). Takes every queued event;
 * returns how many new frames began. */
static int take_frames(int damage_event, const Rect *panel, int measuring, Animation *a)
{
    int new_frames = 0;
    while (XPending(dpy))
    {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type != damage_event + XDamageNotify)
            continue;
        XDamageNotifyEvent *d = (XDamageNotifyEvent *)&event;
        if (d->area.x >= panel->x + panel->w || d->area.x + d->area.width <= panel->x ||
            d->area.y >= panel->y + panel->h || d->area.y + d->area.height <= panel->y)
            continue;
        long stamp = (long)d->timestamp;
        if (stamp - a->last_stamp > 2)
        {
            ++a->frames_seen;
            ++new_frames;
            if (measuring && a->frames < a->max_frames)
                a->stamps[a->frames++] = (double)stamp;
        }
        a->last_stamp = stamp;
    }
    return new_frames;
}

/* Reads the panel back after new frames and judges the step from the
 * previous frame, if that one was read back too. The read-back shows every
 * frame whose damage came before its reply; those queued meanwhile are
 * counted before the frame is judged. */
static void judge_frame(int damage_event, const Rect *panel, int measuring, Animation *a)
{
    int bottom = ink_bottom(panel);
    while (XEventsQueued(dpy, QueuedAlready))
    {
        XEvent event;
        XPeekEvent(dpy, &event);
        if (event.type != damage_event + XDamageNotify)
        {
            XNextEvent(dpy, &event);
            continue;
        }
        XDamageNotifyEvent *d = (XDamageNotifyEvent *)&event;
        if ((long)d->timestamp - a->last_stamp <= 2)
        {
            a->last_stamp = (long)d->timestamp;
            XNextEvent(dpy, &event);
            continue;
        }
        /* A newer frame may or may not be in the image: judge nothing. */
        bottom = -1;
        break;
    }
    if (bottom < 0)
    {
        a->last_bottom = -1;
        return;
    }
    if (measuring && a->last_judged_frame == a->frames_seen - 1 && a->last_bottom >= 0)
    {
        int moved = abs(bottom - a->last_bottom);
        /* A step of 2 layout units: 2 px, 4 at twice the scale. */
        int step = (int)(2 * layout_scale(panel) + 0.5);
        ++a->judged;
        if (moved == step)
            ++a->one_step;
        else if (moved == 0)
            ++a->no_step; /* no step, or two steps across a turn */
        else
            ++a->multi_step;
    }
    a->last_judged_frame = a->frames_seen;
    a->last_bottom = bottom;
}

/* From the click: warmup_s of animation unmeasured, then measure_s of frames
 * and CPU time (bracketed by callgrind's instrumentation if asked). */
static void watch_animation(const Options *options, int damage_event, const Rect *panel,
                            Animation *a)
{
    const double t_click = now_ms();
    const double t_start = t_click + options->warmup_s * 1e3;
    const double t_end = t_start + options->measure_s * 1e3;
    *a = (Animation){0};
    a->max_frames = (int)(options->measure_s * 200) + 16;
    a->stamps = calloc(a->max_frames, sizeof *a->stamps);
    a->last_stamp = -1000;
    a->last_judged_frame = -1;
    a->last_bottom = -1;
    int measuring = 0;
    double wall0 = 0;
    for (;;)
    {
        double t = now_ms();
        if (!measuring && t >= t_start)
        {
            measuring = 1;
            if (options->callgrind)
                callgrind_control("-i on");
            a->cpu_ticks0 = cpu_ticks();
            a->cpu_ns0 = cpu_ns();
            wall0 = now_ms();
        }
        if (measuring && t >= t_end)
            break;
        if (!child_alive())
            die("the program ended while animating");
        if (!wait_event((measuring ? t_end : t_start) - t))
            continue;
        if (take_frames(damage_event, panel, measuring, a))
            judge_frame(damage_event, panel, measuring, a);
    }
    a->wall_ms = now_ms() - wall0;
    a->cpu_ticks1 = cpu_ticks();
    a->cpu_ns1 = cpu_ns();
    if (options->callgrind)
        callgrind_control("-i off");
}

/* Memory at the end of the animation window. */
static void read_memory(long *rss_kib, long *private_dirty_kib)
{
    *rss_kib = proc_field_kib("status", "VmRSS");
    *private_dirty_kib = proc_field_kib("smaps_rollup", "Private_Dirty");
}

static void print_animation(const Animation *a)
{
    const int n = a->frames > 1 ? a->frames - 1 : 0;
    double *intervals = calloc(n > 0 ? n : 1, sizeof *intervals);
    for (int i = 1; i < a->frames; ++i)
        intervals[i - 1] = a->stamps[i] - a->stamps[i - 1];
    qsort(intervals, n, sizeof *intervals, compare_double);
    const double span = n > 0 ? a->stamps[a->frames - 1] - a->stamps[0] : 0;
    const double wall_s = a->wall_ms / 1e3;

    printf("window_s=%.2f\n", wall_s);
    printf("frames=%d\n", a->frames);
    printf("paints_per_s=%.2f\n", span > 0 ? n * 1e3 / span : 0);
    printf("interval_median_ms=%.1f\n", percentile(intervals, n, 0.5));
    printf("interval_p99_ms=%.1f\n", percentile(intervals, n, 0.99));
    printf("interval_max_ms=%.1f\n", n ? intervals[n - 1] : 0);
    printf("frames_judged=%d\n", a->judged);
    printf("frames_one_step=%d\n", a->one_step);
    printf("frames_no_step=%d\n", a->no_step);
    printf("frames_multi_step=%d\n", a->multi_step);
    printf("cpu_ms_per_s=%.2f\n",
           (a->cpu_ticks1 - a->cpu_ticks0) * 1e3 / sysconf(_SC_CLK_TCK) / wall_s);
    printf("cpu_sched_ms_per_s=%.3f\n", (a->cpu_ns1 - a->cpu_ns0) / 1e6 / wall_s);
    free(intervals);
}

/* A window manager's close request, then waits for the program to end;
 * returns its exit status, or -1 if it had to be killed. */
static int close_program(double slow)
{
    XEvent close = {0};
    close.xclient.type = ClientMessage;
    close.xclient.window = win;
    close.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, win, False, NoEventMask, &close);
    XFlush(dpy);
    const double t_close = now_ms();
    while (now_ms() - t_close < 10e3 * slow)
    {
        int raw;
        if (waitpid(child, &raw, WNOHANG) == child)
            return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        usleep(20 * 1000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return -1;
}

int main(int argc, char **argv)
{
    Options options;
    if (parse_options(argc, argv, &options) != 0)
    {
        fputs("usage: bench-watch [--warmup S] [--measure S] [--callgrind] -- PROGRAM [ARGS...]\n",
              stderr);
        return 2;
    }
    const double slow = options.callgrind ? 20 : 1; /* valgrind starts programs slowly */

    const int damage_event = open_display();
    const double t_exec = start_program(options.command);
    const double t_map = wait_for_window(t_exec, slow);
    Damage damage = XDamageCreate(dpy, win, XDamageReportRawRectangles);
    Rect panel;
    const double t_first = wait_for_first_frame(t_exec, slow, &panel);

    click_start(&panel);
    Animation animation;
    watch_animation(&options, damage_event, &panel, &animation);
    long rss, dirty;
    read_memory(&rss, &dirty);
    XDamageDestroy(dpy, damage);

    printf("map_ms=%.1f\n", t_map - t_exec);
    printf("first_frame_ms=%.1f\n", t_first - t_exec);
    print_animation(&animation);
    printf("rss_kib=%ld\n", rss);
    printf("private_dirty_kib=%ld\n", dirty);
    printf("exit_status=%d\n", close_program(slow));
    free(animation.stamps);
    XCloseDisplay(dpy);
    return 0;
}
