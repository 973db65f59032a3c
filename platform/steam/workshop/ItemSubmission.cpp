// ItemSubmission.cpp: check, copy, move into place, record.
#include "platform/steam/workshop/ItemSubmission.h"

#include "platform/steam/base/LocalLimits.h"
#include "platform/steam/base/StandInLog.h"
#include "platform/steam/faults/CrashPoint.h"
#include "platform/steam/faults/PausePoint.h"
#include "platform/steam/store/AccountStore.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/StoreTransaction.h"
#include "platform/steam/store/WorkshopStore.h"
#include "platform/steam/workshop/ContentCopier.h"
#include "platform/steam/workshop/FileTree.h"
#include "platform/steam/workshop/ItemInstaller.h"
#include "platform/steam/workshop/StagingArea.h"

#include <cctype>
#include <ctime>

namespace steamlocal {

namespace {

// Maps a copy outcome to the code that Run answers. Failed, and any outcome not listed, fall
// through to k_EResultIOFailure.
EResult CodeFor(CopyOutcome outcome) {
    switch (outcome) {
        case CopyOutcome::Copied:
            return k_EResultOK;
        case CopyOutcome::SourceMissing:
            return k_EResultFileNotFound;
        case CopyOutcome::SourceWrongKind:
            return k_EResultInvalidParam;
        case CopyOutcome::DiskFull:
            return k_EResultDiskFull;
        case CopyOutcome::Cancelled:
            return k_EResultCancelled;
        case CopyOutcome::Failed:
            break;
    }
    return k_EResultIOFailure;
}

// The preview's extension when it is a plain one (letters and digits), so the stored copy keeps
// its type; the name is otherwise ours.
std::string PreviewName(const std::string& source) {
    // For example, "shots/cover.png" gives "preview.png" and "a.tar.gz" gives "preview.gz".
    // "dir.v2/cover" has its last dot before the last slash of either kind, so it gives "preview".
    // So does an extension longer than 8 characters or one holding anything but letters and
    // digits, such as "x.jp-g".
    const std::size_t dot = source.rfind('.');
    const std::size_t slash = source.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "preview";
    const std::string extension = source.substr(dot + 1);
    if (extension.empty() || extension.size() > 8)
        return "preview";
    for (char c : extension)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return "preview";
    return "preview." + extension;
}

}  // namespace

SubmitItemUpdateResult_t ItemSubmission::Run(const ItemUpdateRequest& request, SubmissionProgress& progress) {
    SubmitItemUpdateResult_t result{};
    result.m_nPublishedFileId = request.item;
    // The legal-agreement flag is filled from the account record whatever the result turns out to
    // be.
    if (const auto account = AccountStore(m_store).Find(request.account))
        result.m_bUserNeedsToAcceptWorkshopLegalAgreement = account->needsLegalAgreement;
    std::uint64_t previewSize = 0;
    // Check fills previewSize, and Save uses it both for the progress total and for the stored
    // size. When Check does not answer OK, nothing is copied.
    result.m_eResult = Check(request, previewSize);
    if (result.m_eResult == k_EResultOK)
        result.m_eResult = Save(request, previewSize, progress);
    // Subscribers get the new content only after the version has been committed. The answer of
    // each Install does not change the result of the submission.
    if (result.m_eResult == k_EResultOK)
        for (AccountID_t subscriber : WorkshopStore(m_store).Subscribers(request.item))
            ItemInstaller(m_store).Install(subscriber, request.item);
    return result;
}

EResult ItemSubmission::Check(const ItemUpdateRequest& request, std::uint64_t& previewSize) {
    const std::optional<ItemRecord> item = WorkshopStore(m_store).Find(request.item);
    // The checks run in the order the header lists, and the first one that fails decides the code.
    // previewSize stays 0 when no preview is given.
    if (!item)
        return k_EResultFileNotFound;
    if (item->owner != request.account)
        return k_EResultAccessDenied;
    if (item->app != request.app)
        return k_EResultInvalidParam;
    if ((request.title && request.title->size() > k_maxTitleBytes) ||
        (request.description && request.description->size() > k_maxDescriptionBytes))
        return k_EResultLimitExceeded;
    if (request.visibility && (*request.visibility < k_ERemoteStoragePublishedFileVisibilityPublic ||
                               *request.visibility > k_ERemoteStoragePublishedFileVisibilityUnlisted))
        return k_EResultInvalidParam;
    if (request.previewFile) {
        // Links::Follow lets a link to a file pass as the file it leads to.
        const std::optional<FileTree::Entry> preview = FileTree::Examine(*request.previewFile, FileTree::Links::Follow);
        if (!preview)
            return k_EResultFileNotFound;
        if (preview->kind != FileTree::Kind::File || preview->size < k_cubPreviewFileMin)
            return k_EResultInvalidParam;
        if (preview->size > k_cubPreviewFileMax)
            return k_EResultLimitExceeded;
        previewSize = preview->size;
    }
    if (request.contentFolder) {
        const std::optional<FileTree::Entry> content =
            FileTree::Examine(*request.contentFolder, FileTree::Links::Follow);
        if (!content)
            return k_EResultFileNotFound;
        if (content->kind != FileTree::Kind::Folder)
            return k_EResultInvalidParam;
    }
    return k_EResultOK;
}

EResult ItemSubmission::Save(const ItemUpdateRequest& request, std::uint64_t previewSize,
                             SubmissionProgress& progress) {
    // With nothing to copy, only the text fields, visibility, tags and metadata change, and no
    // staging folder is made.
    if (!request.contentFolder && !request.previewFile)
        return Record(request, std::nullopt);

    CrashPoint("submission-started");
    PausePoint("submission-started");
    ContentCopier copier(&progress.bytesDone, &m_cancel);
    progress.status = k_EItemUpdateStatusPreparingContent;
    std::uint64_t contentSize = 0;
    if (request.contentFolder) {
        const std::optional<std::uint64_t> measured = copier.MeasureFolder(*request.contentFolder);
        if (!measured) {
            // A failed measure answers Cancelled when the flag is set, so a cancelled submission
            // is not logged as a read failure.
            if (m_cancel)
                return k_EResultCancelled;
            ReportLine("cannot read the content folder " + *request.contentFolder);
            return k_EResultIOFailure;
        }
        contentSize = *measured;
    }
    // The total is set before any copy starts, so readers can compare bytesDone against it. For
    // example, a 10,000,000-byte folder and a 20,000-byte preview give 10,020,000.
    progress.bytesTotal = contentSize + previewSize;

    StagingArea staging(m_store);
    const std::optional<std::string> folder = staging.NewFolder();
    if (!folder)
        return k_EResultIOFailure;
    // The version folder reuses the staging folder's name, so "staging/123-456-7" becomes
    // "items/42/123-456-7". This lets RemoveLeftovers still tell from the name whether its writer
    // has ended, and remove the folder if no version refers to it.
    const std::string versionFolder = "items/" + std::to_string(request.item) + "/" + StagingArea::NameOf(*folder);
    StoredFiles stored;
    CopyOutcome outcome = CopyOutcome::Copied;
    if (request.contentFolder) {
        progress.status = k_EItemUpdateStatusUploadingContent;
        // The copy goes into the staging folder. The stored relative paths already point to where
        // it will be after the move.
        outcome = copier.CopyFolder(*request.contentFolder, m_store.PathOf(*folder + "/content"));
        stored.contentDir = versionFolder + "/content";
        stored.contentSize = contentSize;
    }
    // The preview is copied only after the content copy succeeded, and its stored name keeps a
    // plain extension (see PreviewName).
    if (outcome == CopyOutcome::Copied && request.previewFile) {
        progress.status = k_EItemUpdateStatusUploadingPreviewFile;
        const std::string name = PreviewName(*request.previewFile);
        outcome = copier.CopyFile(*request.previewFile, m_store.PathOf(*folder + "/" + name));
        stored.previewPath = versionFolder + "/" + name;
        stored.previewSize = previewSize;
    }
    // Any failed copy removes the whole staging folder. A cancellation is not logged.
    if (outcome != CopyOutcome::Copied) {
        if (outcome != CopyOutcome::Cancelled)
            ReportLine("submission to item " + std::to_string(request.item) + " failed: " + copier.Error());
        staging.Remove(*folder);
        return CodeFor(outcome);
    }
    CrashPoint("submission-copied");
    PausePoint("submission-copied");
    // One rename puts the complete copy into the item's folder. Until Record commits, no version
    // refers to it.
    if (!staging.Move(*folder, versionFolder)) {
        staging.Remove(*folder);
        return k_EResultIOFailure;
    }
    CrashPoint("submission-moved");
    PausePoint("submission-moved");

    progress.status = k_EItemUpdateStatusCommittingChanges;
    const EResult recorded = Record(request, stored);
    // When Record fails, the moved folder is removed, so the item keeps pointing at its earlier
    // files.
    if (recorded != k_EResultOK)
        staging.Remove(versionFolder);
    return recorded;
}

EResult ItemSubmission::Record(const ItemUpdateRequest& request, const std::optional<StoredFiles>& stored) {
    // The item is read inside the transaction that adds the version: a field this submission
    // leaves unset keeps what the item holds now, not what it held when the copy began, so a
    // submission that committed meanwhile is not reverted.
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive())
        return k_EResultIOFailure;
    WorkshopStore workshop(m_store);
    const std::optional<ItemRecord> item = workshop.Find(request.item);
    if (!item)
        return k_EResultFileNotFound;
    VersionRecord version;
    version.title = request.title.value_or(item->title);
    version.description = request.description.value_or(item->description);
    version.visibility = request.visibility.value_or(item->visibility);
    // `stored` is set only when something was copied, and each part is taken from it only when the
    // request asked for that part. A submission with only a preview therefore keeps the item's
    // current content.
    const bool newContent = stored && request.contentFolder;
    const bool newPreview = stored && request.previewFile;
    version.contentDir = newContent ? stored->contentDir : item->contentDir;
    version.contentSize = newContent ? stored->contentSize : item->contentSize;
    version.previewPath = newPreview ? stored->previewPath : item->previewPath;
    version.previewSize = newPreview ? stored->previewSize : item->previewSize;
    version.changeNote = request.changeNote;
    version.created = std::time(nullptr);
    // Tags and metadata are replaced before the version is added, all inside the same transaction.
    // The first step that fails skips the remaining steps and Commit.
    const bool tagged = !request.tags || workshop.SetTags(request.item, *request.tags);
    const bool described = !request.metadata || workshop.SetMetadata(request.item, *request.metadata);
    return tagged && described && workshop.AddVersion(request.item, version) && transaction.Commit()
               ? k_EResultOK
               : k_EResultIOFailure;
}

}  // namespace steamlocal
