#include "frame/BuildInfo.h"

#include <wx/version.h>

namespace
{

// Fixed at compile time: the platform this binary was built for.
#if defined(__WINDOWS__)
constexpr const wchar_t* platformSuffix = L"-Windows";
#elif defined(__APPLE__)
constexpr const wchar_t* platformSuffix = L"-Mac";
#elif defined(__linux__)
constexpr const wchar_t* platformSuffix = L"-Linux";
#else
constexpr const wchar_t* platformSuffix = L"-Unix";
#endif

} // namespace

wxString BuildInfoString(BuildInfoFormat format)
{
    wxString info(wxVERSION_STRING);
    if (format == LongFormat)
    {
        info << platformSuffix << L"-Unicode build";
    }
    return info;
}
