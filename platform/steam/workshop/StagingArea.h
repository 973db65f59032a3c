// StagingArea.h: folders under construction, and the removal of what crashed writers left.
//
// Copies are made in a fresh folder under "staging/" and moved into place with one rename, so a
// reader never sees half a copy. Folder names carry the writing process's identity
// ("<pid>-<start time>-<n>"), which lets RemoveLeftovers tell abandoned folders (their process
// ended) from those still being written. Every path here is relative to the data directory and
// built from ids and such names only.
#pragma once

#include <optional>
#include <string>

namespace steamlocal {

class Store;
class WorkshopStore;

class StagingArea {
public:
    explicit StagingArea(Store& store) : m_store(store) {}

    // A new empty folder, "staging/<name>"; nothing when it cannot be made.
    std::optional<std::string> NewFolder();
    // The name part of a staging folder, used to name what is moved out of it.
    static std::string NameOf(const std::string& folder);
    // Renames `from` to `to`, making `to`'s parent folders.
    bool Move(const std::string& from, const std::string& to);
    void Remove(const std::string& relative);
    // Removes staging folders and unreferenced item version folders whose writers ended.
    void RemoveLeftovers(WorkshopStore& workshop);

private:
    bool IsAbandoned(const std::string& name) const;

    Store& m_store;
};

}  // namespace steamlocal
