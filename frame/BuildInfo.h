#pragma once

#include <wx/string.h>

enum BuildInfoFormat
{
    ShortFormat,
    LongFormat = 1
};

// The toolkit version the program was compiled against; the long form adds
// the platform and the character build.
wxString BuildInfoString(BuildInfoFormat format);
