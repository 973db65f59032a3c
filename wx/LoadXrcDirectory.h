// LoadXrcDirectory: loads the window layouts of one folder into the toolkit's resource registry.
#pragma once

#include <string>

// Loads every "*.xrc" file under the folder (relative to the working directory; subfolders and
// hidden files included), so that frames can be created from them by resource name. A folder
// that is missing or holds no layout is not a failure; a file that does not load is logged as a
// warning and the others still load.
void LoadXrcDirectory(const std::string& directory);
