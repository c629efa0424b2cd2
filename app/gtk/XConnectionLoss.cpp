#include "app/gtk/XConnectionLoss.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <cstring>

namespace
{

// Xlib calls this once the connection is broken and exits if it returns.
// With the display gone, the toolkit's clean-up at exit would only talk to a
// dead connection again, so leave at once.
int OnXConnectionLost(Display*)
{
    const char message[] = "zendrik: lost the connection to the X server\n";
    const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
    static_cast<void>(written);
    _exit(1);
}

} // namespace

void ExitWithMessageOnXConnectionLoss()
{
    XSetIOErrorHandler(OnXConnectionLost);
}
