#include "uploader/window/PreviewThumbnail.h"

#include "platform/os/FileSize.h"
#include "uploader/publishing/ItemChecks.h"
#include "uploader/publishing/PreviewImageFormat.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/log.h>

namespace {
// The decoders of the three formats the platform takes; the toolkit starts without them.
void AddImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
}

// The picture scaled to fit the box, aspect kept; never enlarged.
wxImage FitInto(wxImage image, const wxSize& box) {
    double scale =
        std::min({1.0, static_cast<double>(box.x) / image.GetWidth(), static_cast<double>(box.y) / image.GetHeight()});
    int width = std::max(1, static_cast<int>(image.GetWidth() * scale));
    int height = std::max(1, static_cast<int>(image.GetHeight() * scale));
    return image.Scale(width, height, wxIMAGE_QUALITY_HIGH);
}

// The image at path, or an invalid one. Files larger than the platform takes are not decoded:
// they cannot be published, and a huge file would stall the window.
wxImage LoadPicture(const std::string& path) {
    if (path.empty() || SniffImageFormat(path) == ImageFormat::None ||
        FileSize::Of(path).value_or(kMaxPreviewBytes + 1) > kMaxPreviewBytes)
        return wxImage();
    wxLogNull quiet;  // a damaged file is reported as "Not an image", not in a log window
    wxImage image;
    image.LoadFile(wxString::FromUTF8(path.c_str()));
    return image;
}
}  // namespace

PreviewThumbnail::PreviewThumbnail(wxStaticBitmap* picture, wxStaticText* note) : m_picture(picture), m_note(note) {
    AddImageHandlers();
    if (m_picture)
        m_box = m_picture->GetMinSize();
    ShowNote(false);
}

void PreviewThumbnail::Show(const std::string& path) {
    wxImage image = LoadPicture(path);
    m_hasPicture = image.IsOk() && image.GetWidth() > 0 && image.GetHeight() > 0;
    if (m_picture) {
        m_picture->SetBitmap(m_hasPicture ? wxBitmap(FitInto(image, m_box)) : wxBitmap());
        // Without a picture the control is hidden, its space kept: where the Windows toolkit draws
        // the control itself (with common controls older than version 6, as under Wine), it would
        // draw the empty one as an invalid bitmap.
        m_picture->Show(m_hasPicture);
    }
    ShowNote(!path.empty() && !m_hasPicture);
}

void PreviewThumbnail::ShowNote(bool shown) {
    if (!m_note || m_note->IsShown() == shown)
        return;
    m_note->Show(shown);
    if (m_note->GetParent())
        m_note->GetParent()->Layout();
}
