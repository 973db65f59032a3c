// WxLocalPathPickerCtrl: a file picker for paths on the local disk.
//
// It is the toolkit's file picker, registered with the toolkit's run-time class information so
// that a layout can name it in place of the standard one:
//     <object class="wxFilePickerCtrl" name="mapFile" subclass="WxLocalPathPickerCtrl">
#pragma once

#include <wx/filepicker.h>

class WxLocalPathPickerCtrl : public wxFilePickerCtrl {
public:
    WxLocalPathPickerCtrl() = default;

private:
    wxDECLARE_DYNAMIC_CLASS(WxLocalPathPickerCtrl);
};
