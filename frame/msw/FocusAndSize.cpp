/*
 * Does nothing on Windows: no handler is attached to the frame.
 */
#include "frame/FocusAndSize.h"

void KeepSizeThroughChangesOfFocus([[maybe_unused]] wxFrame& frame) {}
