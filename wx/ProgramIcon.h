// ProgramIcon: the program's own icon (icon resource 101 of the Windows build).
//
// The picture (wx/ProgramIcon.png) is compiled into the program, so it is found wherever the
// program runs. It is a PNG: the toolkit application's OnInit must have registered the PNG image
// handler before the icon is loaded.
#pragma once

#include <wx/icon.h>

// The icon scaled to the size (for example the system's large or small icon size; a size that
// is not positive, as the system reports when it has none, keeps the picture's own 128 x 128).
// An invalid icon, with a warning, when the picture cannot be read.
wxIcon LoadProgramIcon(const wxSize& size);
