// PreviewThumbnail: a small picture of the chosen preview image beside its path.
//
// Show takes the path the user sees: a PNG, JPEG or GIF is drawn scaled into the bitmap control's
// box with its aspect kept; any other file shows the note "Not an image" instead; an empty path
// shows neither. The bitmap control is shown only while it has a picture. The format is judged
// as the publishing checks judge it (by the file's first bytes), so the thumbnail and the check
// never disagree.
#pragma once

#include <string>

#include <wx/statbmp.h>
#include <wx/stattext.h>

class PreviewThumbnail {
public:
    // Either control may be null: that part is then not shown.
    PreviewThumbnail(wxStaticBitmap* picture, wxStaticText* note);

    void Show(const std::string& path);
    // True while a picture is drawn.
    bool HasPicture() const { return m_hasPicture; }

private:
    void ShowNote(bool shown);

    wxStaticBitmap* m_picture;
    wxStaticText* m_note;
    wxSize m_box;
    bool m_hasPicture = false;
};
