// TemporaryDirectory: a directory for temporary files that only the current user can use.
//
// /tmp is shared by every user of the machine, so files are not put there directly: the
// directory is "tessel-<uid>" inside $TMPDIR (when it names an absolute path) or /tmp. It is
// created with mode 0700 when missing; an existing one is used only when it is a real directory
// (not a link) owned by the user, and its permissions are narrowed to 0700 if they were wider.
// On Windows it is "tessel-<the user's security identifier>" in the system's temporary folder
// (GetTempPath2W, else GetTempPathW: %TMP%, %TEMP%, ...), not a reparse point, and its access list
// lets in the user alone.
#pragma once

#include <string>

class TemporaryDirectory {
public:
    // The directory's path ending with "/"; the empty string when no safe directory could be made.
    static std::string GetPath();
};
