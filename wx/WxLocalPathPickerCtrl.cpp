/*
 * Registers the picker with run-time type information so that an XRC subclass attribute can create
 * it by name.
 */
#include "wx/WxLocalPathPickerCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(WxLocalPathPickerCtrl, wxFilePickerCtrl);
