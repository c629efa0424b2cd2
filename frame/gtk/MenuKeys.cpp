/*
 * Leaves the menu bar as built: GTK labels need no rewriting here.
 */
#include "frame/MenuKeys.h"

void ShowShortcutsAsPlatformDoes([[maybe_unused]] wxMenuBar& menuBar) {}
