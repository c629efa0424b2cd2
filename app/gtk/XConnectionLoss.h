#pragma once

// When the X server goes away GTK ends the process with status 1 and says
// nothing; this makes the program say why before it ends the same way.
// Call once the toolkit has opened its display.
void ExitWithMessageOnXConnectionLoss();
