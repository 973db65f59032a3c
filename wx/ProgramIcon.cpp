/*
 * Decodes the compiled-in PNG from memory, rescales it when the requested size is usable, and
 * copies the result into an icon.
 */
#include "wx/ProgramIcon.h"

#include "wx/ProgramIconPng.h"

#include "engine/base/Log.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

wxIcon LoadProgramIcon(const wxSize& size) {
    const std::span<const unsigned char> png = ProgramIconPng();
    wxMemoryInputStream stream(png.data(), png.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) {
        LogWarningLine("Could not read the program icon.");
        return wxIcon();
    }
    // A width or height of zero or less, such as wxDefaultSize's -1, keeps the picture's own size.
    if (size.GetWidth() > 0 && size.GetHeight() > 0) {
        image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
    }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}
