// UploaderDataSaver: saves the uploader's remembered paths as they change, telling a failure once.
//
// Each save changes only the given entries in the data file (UpdateUploaderData), so it can run
// after every upload without undoing what another window saved meanwhile. The first failure
// returns a text for the user, naming the file and the reason; later failures are only logged,
// so a read-only folder does not bring a message after every upload.
#pragma once

#include "uploader/publishing/ItemPaths.h"

#include <optional>
#include <string>

class UploaderDataSaver {
public:
    // Nothing when saved (or already told); else the text to show. Writes nothing when nothing
    // changed.
    std::optional<std::string> Save(const ItemPathsMap& changed);
    // The same at the window's close, which writes the file even when nothing changed in this run,
    // so the file exists after every normal close.
    std::optional<std::string> SaveAtClose(const ItemPathsMap& changed);

private:
    std::optional<std::string> Write(const ItemPathsMap& changed);

    bool m_failureTold = false;
};
