/*
 * Builds the panel in two steps: the base panel with style 0, then a vertical sizer that shows the
 * label text above an initially empty list box that takes the remaining height.
 */
#include "wx/WxGuiWidgetOrderList.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(WxGuiWidgetOrderList, wxPanel);

bool WxGuiWidgetOrderList::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                                  const wxSize& size, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, 0, name)) {
        return false;
    }
    // The label is stored on the panel as well as shown in the static text below.
    SetLabel(label);
    m_list = new wxListBox(this, wxID_ANY);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // A 2-pixel gap separates the label from the list.
    column->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().Border(wxBOTTOM, 2));
    column->Add(m_list, wxSizerFlags(1).Expand());
    SetSizer(column);
    return true;
}
