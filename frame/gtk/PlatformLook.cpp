/*
 * Gives the frame's constructor an empty hook to call on GTK, leaving the frame unchanged.
 */
#include "frame/PlatformLook.h"

void FollowPlatformLook([[maybe_unused]] wxFrame& frame) {}
