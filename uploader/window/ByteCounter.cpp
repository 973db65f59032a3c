/*
 * Keeps a label showing the UTF-8 byte count of a field against a limit. The label is refreshed on
 * every text event and turns red past the limit.
 */
#include "uploader/window/ByteCounter.h"

#include <wx/intl.h>

ByteCounter::ByteCounter(wxTextCtrl* field, wxStaticText* label, size_t limit)
    : m_field(field), m_label(label), m_limit(limit) {
    if (!m_field || !m_label)
        return;
    // The label's colour is taken before any Update, so the colour restored below the limit is the
    // original one.
    m_normalColour = m_label->GetForegroundColour();
    m_field->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        Update();
        // Skip lets other handlers bound to this field still receive the text event.
        event.Skip();
    });
    Update();
}

size_t ByteCounter::GetCount() const {
    // Counts bytes, not characters: "é" adds 2 to the count, "a" adds 1.
    return m_field ? m_field->GetValue().utf8_str().length() : 0;
}

void ByteCounter::Update() {
    if (!m_field || !m_label)
        return;
    m_label->SetLabel(wxString::Format(_("%zu / %zu bytes"), GetCount(), m_limit));
    m_label->SetForegroundColour(IsOverLimit() ? *wxRED : m_normalColour);
    m_label->Refresh();
}
