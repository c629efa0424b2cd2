#pragma once

// Readable toolkit values in failure messages; found by argument-dependent
// lookup, so they live in the toolkit types' (global) namespace.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.utf8_string() << '"';
}

inline void PrintTo(const wxRect& r, std::ostream* os)
{
    *os << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}

inline void PrintTo(const wxPoint& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << ")";
}

inline void PrintTo(const wxSize& s, std::ostream* os)
{
    *os << s.x << "x" << s.y;
}
