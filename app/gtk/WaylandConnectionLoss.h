#pragma once

// When the Wayland compositor goes away GTK ends the process with status 1
// and a message of its own about reading events; this makes the program say
// what happened instead, in the words it uses when the X server goes away.
// Does nothing on another display server. Call once the toolkit has opened
// its display.
void ExitWithMessageOnWaylandConnectionLoss();
