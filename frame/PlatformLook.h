#pragma once

class wxFrame;

// What the main window needs from its platform to look as the platform's own
// windows do. On Windows: the ordinary window background around the panel,
// where the toolkit would show the darker colour of a workspace, and the
// program's icon in the title bar and the task bar. On GTK the theme and the
// desktop entry see to both, and this does nothing.
void FollowPlatformLook(wxFrame& frame);
