#include "app/ZendrikApp.h"

// The application factory, its hand-over to the toolkit, wxGetApp() and the
// process entry, which returns wxEntry's result as the exit status.
wxIMPLEMENT_APP(ZendrikApp);
