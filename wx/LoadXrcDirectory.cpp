/*
 * Resolves the folder to an absolute path and hands it to the toolkit's resource registry, logging
 * one warning when the load reports failure.
 */
#include "wx/LoadXrcDirectory.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"

#include <wx/xrc/xmlres.h>

void LoadXrcDirectory(const std::string& directory) {
    const std::string path = MakeAbsolutePath(directory);
    if (!wxXmlResource::Get()->LoadAllFiles(wxString::FromUTF8(path))) {
        LogWarning("Could not load xrc files for wxWidgets.\n");
    }
}
