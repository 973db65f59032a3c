// CurrentUser.h: who runs the process, for the files and folders only that user may use.
//
// The private security descriptor grants full control to the user alone and keeps the
// folder's parents from adding anyone (a protected access list); the counterpart of mode 0700.
#pragma once

#include <windows.h>

#include <string>

namespace CurrentUser {
// The user's security identifier as text ("S-1-5-21-..."); empty when it cannot be read.
std::wstring GetSidText();

// True when sid is the user or the owner the user's new files get (an administrators' group for
// an elevated process).
bool Owns(PSID sid);

// True when the access list lets in nobody but the user and the system's own account (which Wine
// always lists); a missing list lets in everyone.
bool IsOnlyAllowed(PACL access);

// Security attributes for a new file or folder only the user may use; null when they could not
// be made (the caller then gets the system's default, inherited access).
SECURITY_ATTRIBUTES* GetPrivateAttributes();
}  // namespace CurrentUser
