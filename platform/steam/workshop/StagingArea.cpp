// StagingArea.cpp: staging folders, renames into place, and leftover removal.
#include "platform/steam/workshop/StagingArea.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/store/PrivateFolder.h"
#include "platform/steam/store/ProcessIdentity.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "platform/steam/workshop/FileTree.h"
#include "platform/steam/workshop/SystemError.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

namespace steamlocal {

namespace fs = std::filesystem;

std::optional<std::string> StagingArea::NewFolder() {
    // The counter is shared by every StagingArea in the process and incremented atomically, so
    // concurrent calls build different names.
    static std::atomic<unsigned long long> counter{0};
    const ProcessIdentity self = ProcessIdentity::Current();
    if (!PrivateFolder::Make(m_store.Root(), "staging"))
        return std::nullopt;
    int error = 0;
    // MakeFolder fails when the folder already exists, so a taken name moves on to the next
    // counter value. After 100 failures, the last error is reported.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string relative = "staging/" + std::to_string(self.Pid()) + "-" + std::to_string(self.StartTime()) +
                                     "-" + std::to_string(++counter);
        if (FileTree::MakeFolder(m_store.PathOf(relative)))
            return relative;
        error = SystemError::Last();
    }
    ReportLine("cannot create a staging folder in " + m_store.PathOf("staging") + ": " + SystemError::Describe(error));
    return std::nullopt;
}

// For example, "staging/12-34-5" gives "12-34-5".
std::string StagingArea::NameOf(const std::string& folder) {
    return fs::path(folder).filename().string();
}

bool StagingArea::Move(const std::string& from, const std::string& to) {
    // The parent is made and checked folder by folder: a link there would move the copy out of
    // the store.
    if (!PrivateFolder::Make(m_store.Root(), fs::path(to).parent_path().string()))
        return false;
    std::string error;
    const bool moved = FileTree::Move(m_store.PathOf(from), m_store.PathOf(to), error);
    // Failures are logged here, so callers only need to check the result.
    if (!moved)
        ReportLine("cannot move " + from + " to " + to + ": " + error);
    return moved;
}

void StagingArea::Remove(const std::string& relative) {
    std::string error;
    // Failures are only logged, and the caller goes on.
    if (!FileTree::Remove(m_store.PathOf(relative), error))
        ReportLine("cannot remove " + relative + ": " + error);
}

void StagingArea::RemoveLeftovers(WorkshopStore& workshop) {
    std::error_code error;
    // With the error_code overload, a missing or unreadable folder gives an empty loop instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(m_store.PathOf("staging"), error))
        if (IsAbandoned(entry.path().filename().string()))
            Remove("staging/" + entry.path().filename().string());

    // A version folder that a record refers to is kept even when its writer has ended.
    const std::vector<std::string> referenced = workshop.ReferencedVersionDirectories();
    const std::set<std::string> kept(referenced.begin(), referenced.end());
    for (const auto& item : fs::directory_iterator(m_store.PathOf("items"), error)) {
        std::error_code itemError;
        // Links and non-folders under "items" are skipped, so no removal goes through a link.
        if (item.is_symlink(itemError) || !item.is_directory(itemError))
            continue;
        for (const auto& version : fs::directory_iterator(item.path(), itemError)) {
            const std::string relative =
                "items/" + item.path().filename().string() + "/" + version.path().filename().string();
            // Both conditions must hold. Folders that a record refers to, and folders whose writer
            // is still running, stay.
            if (kept.count(relative) == 0 && IsAbandoned(version.path().filename().string()))
                Remove(relative);
        }
    }
}

bool StagingArea::IsAbandoned(const std::string& name) const {
    long long pid = 0;
    long long start = 0;
    unsigned long long number = 0;
    int consumed = 0;
    // %n stores how many characters were read without counting as a match, so the whole name must
    // be "<pid>-<start>-<n>". "123-456-7" passes, while "123-456-7.tmp" and "content" answer false
    // and are left alone.
    if (std::sscanf(name.c_str(), "%lld-%lld-%llu%n", &pid, &start, &number, &consumed) != 3 ||
        static_cast<std::size_t>(consumed) != name.size())
        return false;
    return !ProcessIdentity(pid, start).IsRunning();
}

}  // namespace steamlocal
