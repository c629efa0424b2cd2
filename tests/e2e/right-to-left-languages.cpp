// Writes to the file named first those of the languages named after it that
// the program shows mirrored, one a line: the end-to-end tests' set of
// languages written right to left, decided as the program decides it, from
// the toolkit's table of languages, for the shipped ones (po/LINGUAS).
//   right-to-left-languages FILE LANGUAGE...
#include "app/LayoutDirection.h"

#include <wx/init.h>

#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    const wxInitializer toolkit;
    if (argc < 2 || !toolkit.IsOk())
    {
        return EXIT_FAILURE;
    }
    // Binary: Windows' line ends would make "he\r" of "he".
    std::ofstream out(argv[1], std::ios::binary);
    for (int i = 2; i < argc; ++i)
    {
        if (IsWrittenRightToLeft(wxString::FromUTF8(argv[i])))
        {
            out << argv[i] << '\n';
        }
    }
    out.close();
    return out ? EXIT_SUCCESS : EXIT_FAILURE;
}
