#include "frame/PlatformLook.h"

void FollowPlatformLook(wxFrame&) {}
