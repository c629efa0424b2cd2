/* The benchmark's yardstick: the same window as zendrik written directly on
 * GTK 3 and cairo, so that what the toolkit layer costs on top of the native
 * floor can be measured. Same layout, menus, accelerators, status bar, timer
 * period and step rule; the text is laid out afresh on every paint, as a
 * plain GTK program would. */
#include <gtk/gtk.h>

/* The text's path and the timer's period, in pixels and milliseconds; on_draw flips the direction
   only once a limit has been passed. */
enum { period_ms = 20, step_size = 2, top_limit = 0, bottom_limit = 200, text_x = 40 };

static int text_y = 0;
static int text_step = step_size;
/* Zero means no timer is running, which works as a marker because GLib's source ids are greater
   than zero. */
static guint timer_source = 0;

static gboolean on_draw(GtkWidget *panel, cairo_t *cr, gpointer unused)
{
    (void)unused;
    /* The text moves in the paint itself, not in on_tick, so a repaint from another cause, such as
       the window being uncovered, also advances it, even before Start is clicked. */
    text_y += text_step;
    /* The check follows the move, so the text overshoots by one step: from 200 it goes to 202, is
       painted there and turns back to 200; at the top it reaches -2. Setting the step's sign
       outright, rather than negating it, keeps it from flipping twice. */
    if (text_y < top_limit)
        text_step = step_size;
    else if (text_y > bottom_limit)
        text_step = -step_size;

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    PangoLayout *layout = gtk_widget_create_pango_layout(panel, "Testing");
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, text_x, text_y);
    pango_cairo_show_layout(cr, layout);
    /* The layout made for this paint belongs to the caller; without this each frame would leak
       one. */
    g_object_unref(layout);
    return TRUE;
}

static gboolean on_tick(gpointer panel)
{
    /* This only marks the panel as needing a paint; on_draw runs later from the main loop, and
       requests still pending merge into one paint. */
    gtk_widget_queue_draw(GTK_WIDGET(panel));
    return G_SOURCE_CONTINUE;
}

/* Like wxTimer::Start on a running timer: restart the period. */
static void on_start(GtkButton *button, gpointer panel)
{
    (void)button;
    if (timer_source != 0)
        g_source_remove(timer_source);
    /* The new id replaces the removed one, so repeated clicks leave a single timer and don't speed
       the text up. */
    timer_source = g_timeout_add(period_ms, on_tick, panel);
}

static void on_quit(GtkMenuItem *item, gpointer window)
{
    (void)item;
    /* Closing takes the same route as the window manager's close button: the window is destroyed,
       and its destroy handler ends gtk_main. */
    gtk_window_close(GTK_WINDOW(window));
}

static void on_about(GtkMenuItem *item, gpointer unused)
{
    (void)item;
    (void)unused;
    GtkWidget *box = gtk_message_dialog_new(NULL, 0, GTK_MESSAGE_INFO, GTK_BUTTONS_OK,
                                            "GTK %u.%u.%u-Linux-Unicode build",
                                            gtk_get_major_version(), gtk_get_minor_version(),
                                            gtk_get_micro_version());
    gtk_window_set_title(GTK_WINDOW(box), "Welcome to...");
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    /* This blocks in a nested main loop until the user answers, so a running timer keeps animating
       the panel meanwhile. */
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}

/* The help string goes to the status bar while the item is highlighted. */
static void on_select(GtkMenuItem *item, gpointer status_bar)
{
    gtk_statusbar_push(GTK_STATUSBAR(status_bar), 0,
                       g_object_get_data(G_OBJECT(item), "help"));
}

static void on_deselect(GtkMenuItem *item, gpointer status_bar)
{
    (void)item;
    /* Takes off what on_select pushed; both must use the same context id, 0, for the pair to
       balance. */
    gtk_statusbar_pop(GTK_STATUSBAR(status_bar), 0);
}

static void add_menu(GtkWidget *menu_bar, GtkAccelGroup *accel, GtkWidget *status_bar,
                     const char *title, const char *label, const char *help, guint key,
                     GdkModifierType mods, GCallback activate, gpointer data)
{
    GtkWidget *menu = gtk_menu_new();
    GtkWidget *item = gtk_menu_item_new_with_label(label);
    /* Only the pointer is stored, with no copy, so the help text must outlive the item; main
       passes string literals. */
    g_object_set_data(G_OBJECT(item), "help", (gpointer)help);
    /* The key emits the item's activate signal, so it reaches the same handler as a click. */
    gtk_widget_add_accelerator(item, "activate", accel, key, mods, GTK_ACCEL_VISIBLE);
    g_signal_connect(item, "activate", activate, data);
    g_signal_connect(item, "select", G_CALLBACK(on_select), status_bar);
    g_signal_connect(item, "deselect", G_CALLBACK(on_deselect), status_bar);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);

    GtkWidget *top = gtk_menu_item_new_with_mnemonic(title);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_bar), top);
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);

    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "");
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 400);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

    GtkAccelGroup *accel = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(window), accel);

    GtkWidget *column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window), column);

    GtkWidget *menu_bar = gtk_menu_bar_new();
    GtkWidget *status_bar = gtk_statusbar_new();
    add_menu(menu_bar, accel, status_bar, "_File", "Quit", "Quit the application", GDK_KEY_F4,
             GDK_MOD1_MASK, G_CALLBACK(on_quit), window);
    add_menu(menu_bar, accel, status_bar, "Help", "About", "Show info about this application",
             GDK_KEY_F1, 0, G_CALLBACK(on_about), NULL);
    gtk_box_pack_start(GTK_BOX(column), menu_bar, FALSE, FALSE, 0);

    GtkWidget *area = gtk_fixed_new();
    gtk_box_pack_start(GTK_BOX(column), area, TRUE, TRUE, 0);

    GtkWidget *panel = gtk_drawing_area_new();
    /* With the panel put at 0, 8, it ends at 392 across and 272 down, clear of the button at 304. */
    gtk_widget_set_size_request(panel, 392, 264);
    g_signal_connect(panel, "draw", G_CALLBACK(on_draw), NULL);
    gtk_fixed_put(GTK_FIXED(area), panel, 0, 8);

    GtkWidget *start = gtk_button_new_with_label("Start");
    g_signal_connect(start, "clicked", G_CALLBACK(on_start), panel);
    gtk_fixed_put(GTK_FIXED(area), start, 264, 304);

    gtk_box_pack_end(GTK_BOX(column), status_bar, FALSE, FALSE, 0);

    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
