#include "wx/ProgramIcon.h"

#include "engine/Log.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
// Generated at configure time from wx/ProgramIcon.png.
const unsigned char kProgramIconPng[] = {
#include "wx/ProgramIconData.inc"
};
} // namespace

wxIcon LoadProgramIcon(const wxSize& size)
{
    wxMemoryInputStream stream(kProgramIconPng, sizeof kProgramIconPng);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
    {
        LogWarningLine("Could not read the program icon.");
        return wxIcon();
    }
    if (size.GetWidth() > 0 && size.GetHeight() > 0)
    {
        image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
    }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}
