#include "app/ZendrikApp.h"

#include <cstdlib>

#ifdef __WXGTK__
namespace
{

// GTK sets up its GL stack when it opens the display, although nothing here
// draws with GL: that took about a third of the time to the first frame and
// more than half of the memory. Switched off unless the user has chosen a
// GDK_GL of their own; done during static initialisation because wxEntry
// initialises GTK first thing.
struct GlOffByDefault
{
    GlOffByDefault() { setenv("GDK_GL", "disable", 0); }
} glOffByDefault;

} // namespace
#endif

// The application factory, its hand-over to the toolkit, wxGetApp() and the
// process entry, which returns wxEntry's result as the exit status.
wxIMPLEMENT_APP(ZendrikApp);
