#pragma once

// What this platform needs from the program beyond what the toolkit does,
// set up once the toolkit has started and before the window is built.
void PreparePlatform();
