// ItemSubmission.h: checks and stores one submitted item update (run on the upload worker).
//
// The checks come first, in this order, each with its answer code: the item exists
// (k_EResultFileNotFound), belongs to the submitting account (k_EResultAccessDenied) and to the
// app (k_EResultInvalidParam); title at most 128 bytes and description at most 7999
// (k_EResultLimitExceeded); visibility 0 to 3 (k_EResultInvalidParam); the preview exists
// (k_EResultFileNotFound), is a file of 16 (k_EResultInvalidParam) to 1,048,576 bytes
// (k_EResultLimitExceeded); the content folder exists (k_EResultFileNotFound) and is a folder
// (k_EResultInvalidParam). Then the content folder and the preview are copied into a staging
// folder, moved into the item's folder and recorded as a new version in one transaction; a
// failure there answers k_EResultIOFailure (k_EResultDiskFull when the disk is full) and leaves
// the item as it was. Tags and metadata, when set, replace the item's own in the same transaction.
// Subscribers of the item get the new content installed afterwards.
#pragma once

#include "steam/isteamugc.h"
#include "steam/steam_api.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace steamlocal {

class Store;

// What one update handle collected; unset values keep the item's.
struct ItemUpdateRequest {
    AppId_t app = 0;
    PublishedFileId_t item = 0;
    AccountID_t account = 0;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<int> visibility;
    std::optional<std::string> previewFile;
    std::optional<std::string> contentFolder;
    std::optional<std::string> tags;  // comma-separated; replaces the item's tags
    std::optional<std::string> metadata;
    std::string changeNote;
};

// Shared between the worker (writing) and GetItemUpdateProgress (reading).
struct SubmissionProgress {
    std::atomic<int> status{k_EItemUpdateStatusPreparingConfig};
    std::atomic<std::uint64_t> bytesDone{0};
    std::atomic<std::uint64_t> bytesTotal{0};
};

class ItemSubmission {
public:
    static constexpr std::size_t k_maxTitleBytes = k_cchPublishedDocumentTitleMax - 1;
    static constexpr std::size_t k_maxDescriptionBytes = k_cchPublishedDocumentDescriptionMax - 1;

    ItemSubmission(Store& store, const std::atomic<bool>& cancel) : m_store(store), m_cancel(cancel) {}

    SubmitItemUpdateResult_t Run(const ItemUpdateRequest& request, SubmissionProgress& progress);

private:
    EResult Check(const ItemUpdateRequest& request, std::uint64_t& previewSize);
    // Where the copies of a submission's content and preview were put in the store.
    struct StoredFiles {
        std::string contentDir;
        std::uint64_t contentSize = 0;
        std::string previewPath;
        std::uint64_t previewSize = 0;
    };

    EResult Save(const ItemUpdateRequest& request, std::uint64_t previewSize, SubmissionProgress& progress);
    // Adds the version: the request's fields and `stored` files over the item as it is now.
    EResult Record(const ItemUpdateRequest& request, const std::optional<StoredFiles>& stored);

    Store& m_store;
    const std::atomic<bool>& m_cancel;
};

}  // namespace steamlocal
