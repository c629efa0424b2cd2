#include "app/Platform.h"

void PreparePlatform() {}
