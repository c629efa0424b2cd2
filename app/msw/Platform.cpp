#include "app/Platform.h"

// The toolkit does all that Windows needs at start-up; the animation's fine
// system timer is held only while it moves (animation/msw/).
void PreparePlatform() {}
