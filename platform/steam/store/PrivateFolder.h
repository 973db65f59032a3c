// PrivateFolder.h: the folders of the store, private to the user who runs the local client.
//
// Another user who can write into a store folder could replace a part of it with a link to a
// folder of theirs and receive what is stored there. So every store folder must be a real folder
// (never a link), owned by this user, and writable by nobody else; one that is not is refused
// with a message saying what is wrong and how to mend it. Folders made here are mode 0700, or on
// Windows have an access list of their own (not inherited) that lets in only this user and passes
// on to what is made inside.
#pragma once

#include <string>

namespace steamlocal {

class PrivateFolder {
public:
    // Checks the existing folder `path`; false (reported) when it is not private.
    static bool Check(const std::string& path);
    // Makes each missing folder of `relative` below `root` and checks every one of them (the
    // root is checked by the caller); false (reported) at the first that is not private.
    static bool Make(const std::string& root, const std::string& relative);
    // Makes the folder `path` and its missing parents, each made private; false when it is not a
    // folder afterwards. Folders that were there already are left as they are.
    static bool MakeWithParents(const std::string& path);

private:
    // Makes the private folder `path`; true when it was made or is there already. Otherwise false,
    // with the system's reason in `reason`.
    static bool MakeOne(const std::string& path, std::string& reason);
};

}  // namespace steamlocal
