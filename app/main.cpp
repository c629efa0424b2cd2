#include "app/ZendrikApp.h"

// The application factory, its hand-over to the toolkit, wxGetApp() and the
// process entry (main, or the Windows GUI entry there), which returns
// wxEntry's result as the exit status.
wxIMPLEMENT_APP(ZendrikApp);
