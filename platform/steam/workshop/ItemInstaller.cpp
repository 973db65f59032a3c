// ItemInstaller.cpp: copy, swap in, record, notify.
#include "platform/steam/workshop/ItemInstaller.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/store/NotificationStore.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/StoreTransaction.h"
#include "platform/steam/store/WorkshopStore.h"
#include "platform/steam/workshop/ContentCopier.h"
#include "platform/steam/workshop/FileTree.h"
#include "platform/steam/workshop/StagingArea.h"
#include "steam/isteamugc.h"

#include <ctime>

namespace steamlocal {

namespace {

// A link at the path counts as present, because Links::Keep answers for the link itself and not
// for what it leads to. When nothing is there, or the entry cannot be examined, the answer is
// false.
bool Exists(const std::string& path) {
    return FileTree::Examine(path, FileTree::Links::Keep).has_value();
}

}  // namespace

// The path is relative to the data directory. For example, account 7 and item 42 give
// "installs/7/42".
std::string ItemInstaller::FolderOf(AccountID_t account, PublishedFileId_t item) {
    return "installs/" + std::to_string(account) + "/" + std::to_string(item);
}

EResult ItemInstaller::Install(AccountID_t account, PublishedFileId_t item) {
    WorkshopStore workshop(m_store);
    const std::optional<ItemRecord> record = workshop.Find(item);
    // A missing item and one hidden from the account get the same answer, and no folder has been
    // made yet.
    if (!record || !WorkshopStore::IsVisibleTo(*record, account))
        return k_EResultFileNotFound;

    StagingArea staging(m_store);
    const std::optional<std::string> folder = staging.NewFolder();
    if (!folder)
        return k_EResultIOFailure;
    const std::string fresh = *folder + "/content";
    ContentCopier copier;
    // An item with no content gets an empty folder, so the install still has a folder at its
    // target.
    const bool copied = record->contentDir.empty() ? FileTree::MakeFolder(m_store.PathOf(fresh))
                                                   : copier.CopyFolder(m_store.PathOf(record->contentDir),
                                                                       m_store.PathOf(fresh)) == CopyOutcome::Copied;
    const std::string target = FolderOf(account, item);
    // Any old install is first renamed into the staging folder as "previous", and then the fresh
    // copy is renamed onto the target. The chain stops at the first step that fails.
    const bool swapped = copied && (!Exists(m_store.PathOf(target)) || staging.Move(target, *folder + "/previous")) &&
                         staging.Move(fresh, target);
    // Removing the whole staging folder clears both the replaced install and any copy that a
    // failed step left behind, on success and on failure alike.
    staging.Remove(*folder);
    if (!swapped) {
        ReportLine("cannot install item " + std::to_string(item) + ": " + copier.Error());
        return k_EResultIOFailure;
    }

    StoreTransaction transaction(m_store);
    NotificationStore notifications(m_store);
    const InstallRecord install{record->versionCount, target, record->contentSize, std::time(nullptr)};
    const ItemInstalled_t installed{record->app, item, k_UGCHandleInvalid, 0};
    // The install record and the notifications to every session of the account are written in one
    // transaction. Only a successful Commit makes the call answer k_EResultOK.
    if (!transaction.IsActive() || !workshop.RecordInstall(account, item, install) ||
        !notifications.PostTo(notifications.SessionsOfAccount(account), installed) || !transaction.Commit())
        return k_EResultIOFailure;
    return k_EResultOK;
}

bool ItemInstaller::Uninstall(AccountID_t account, PublishedFileId_t item) {
    StagingArea staging(m_store);
    const std::string target = FolderOf(account, item);
    if (Exists(m_store.PathOf(target)))
        staging.Remove(target);
    StoreTransaction transaction(m_store);
    // The answer reflects only the removal of the record. A folder that cannot be removed is only
    // logged by StagingArea::Remove.
    return transaction.IsActive() && WorkshopStore(m_store).RemoveInstall(account, item) && transaction.Commit();
}

}  // namespace steamlocal
