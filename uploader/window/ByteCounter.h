// ByteCounter: a live "used / limit bytes" line under a text field, red past the limit.
//
// The platform counts its text limits in bytes of UTF-8, so the count is of those bytes, not of
// characters. The counter follows the user's typing (the field's text events); after the program
// sets the field with ChangeValue, which raises none, it calls Update itself.
#pragma once

#include <cstddef>

#include <wx/colour.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class ByteCounter {
public:
    // Either control may be null: the counter then does nothing.
    ByteCounter(wxTextCtrl* field, wxStaticText* label, size_t limit);

    void Update();
    size_t GetCount() const;
    bool IsOverLimit() const { return GetCount() > m_limit; }

private:
    wxTextCtrl* m_field;
    wxStaticText* m_label;
    size_t m_limit;
    wxColour m_normalColour;
};
