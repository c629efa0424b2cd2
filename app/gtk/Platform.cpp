#include "app/Platform.h"

#include "app/gtk/WaylandConnectionLoss.h"
#include "app/gtk/XConnectionLoss.h"

#include <cstdlib>

namespace
{

// GTK sets up its GL stack when it opens the display, although nothing here
// draws with GL: that took about a third of the time to the first frame and
// more than half of the memory. Switched off unless the user has chosen a
// GDK_GL of their own; done during static initialisation because wxEntry
// initialises GTK first thing. This file is always linked, since OnInit
// calls PreparePlatform.
struct GlOffByDefault
{
    GlOffByDefault() { setenv("GDK_GL", "disable", 0); }
} glOffByDefault;

} // namespace

void PreparePlatform()
{
    ExitWithMessageOnXConnectionLoss();
    ExitWithMessageOnWaylandConnectionLoss();
}
