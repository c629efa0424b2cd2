#include "app/LayoutDirection.h"

// The toolkit mirrors each top-level window (WS_EX_LAYOUTRTL) and each
// message box as the application's direction says, which the application
// object gives as decided: nothing more to do here.
void UseLayoutDirection([[maybe_unused]] wxLayoutDirection direction) {}
