#pragma once

#include <wx/string.h>

#include <cstdint>

// A fixed underlying type makes every value of it valid, so that a value
// other than the two named ones is defined behaviour (it gives the short form).
// A plain enumeration: its one caller passes LongFormat as it stands.
// NOLINTNEXTLINE(cppcoreguidelines-use-enum-class)
enum BuildInfoFormat : std::uint8_t
{
    ShortFormat,
    LongFormat = 1
};

// The toolkit version the program was compiled against; the long form adds
// the platform and the character build.
wxString BuildInfoString(BuildInfoFormat format);
