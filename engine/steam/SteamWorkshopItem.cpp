/*
 * Implements one Workshop item's requests: the constructors start a create or details request,
 * SubmitUpdate, Delete and RequestDetails send platform calls bound to the item's member handlers,
 * and those handlers fill m_details, m_valid, m_tags and m_metadata before raising the matching
 * event. SubmitUpdate and Delete need the id in m_details, so they wait until m_valid is set by a
 * create, details or query answer. RefreshInstallInfo runs after details arrive and keeps the
 * install folder and the ".map" file found in it.
 */
#include "engine/steam/SteamWorkshopItem.h"

#include "engine/base/EndsWith.h"
#include "engine/base/ListDirectory.h"
#include "engine/base/Log.h"
#include "engine/steam/CallResultCode.h"

#include <algorithm>
#include <cstring>

namespace {
// Passed as the maximum age of the details, so the platform may answer from a copy up to 60
// seconds old.
constexpr uint32 kDetailsMaxAgeSeconds = 60;
// What m_detailsReceived carries when the answer was lost to an I/O failure.
constexpr int kDetailsIOFailure = k_EResultFail;

// The details record's comma-separated tag list, as separate tags.
std::vector<std::string> SplitTagList(const char* list, size_t size) {
    // strnlen keeps the read inside the fixed buffer even when it has no terminating zero.
    const std::string joined(list, strnlen(list, size));
    std::vector<std::string> tags;
    // "a,b" gives "a" then "b"; ",a" gives "" then "a"; "a," gives only "a", since start then
    // equals the size; an empty list gives no tags.
    for (size_t start = 0; start < joined.size();) {
        const size_t comma = std::min(joined.find(',', start), joined.size());
        tags.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    return tags;
}

void SetTags(ISteamUGC& ugc, UGCUpdateHandle_t handle, const std::vector<std::string>& tags) {
    std::vector<const char*> texts;
    texts.reserve(tags.size());
    for (const std::string& tag : tags)
        texts.push_back(tag.c_str());
    // The array borrows the strings of tags, so it is used only within this call.
    SteamParamStringArray_t array{texts.data(), static_cast<int32>(texts.size())};
    if (!ugc.SetItemTags(handle, &array))
        LogWarningLine("The platform refused the tags of a workshop item update.");
}
}  // namespace

SteamWorkshopItem::SteamWorkshopItem(AppId_t consumerAppId) {
    // OnCreateItemResult fills only the id, so a later StartItemUpdate takes the app id from here.
    m_details.m_nConsumerAppID = consumerAppId;
    // Without the platform no request is sent: the item stays not valid and IsBeingCreated is
    // false.
    if (ISteamUGC* ugc = SteamUGC()) {
        m_createCall.Set(ugc->CreateItem(consumerAppId, k_EWorkshopFileTypeCommunity), this,
                         &SteamWorkshopItem::OnCreateItemResult);
    }
}

SteamWorkshopItem::SteamWorkshopItem(PublishedFileId_t publishedFileId) {
    RequestDetails(publishedFileId);
}

SteamWorkshopItem::SteamWorkshopItem(const SteamUGCDetails_t& details)
    : m_valid(true), m_details(details), m_tags(SplitTagList(details.m_rgchTags, sizeof details.m_rgchTags)) {
    RefreshInstallInfo();
}

void SteamWorkshopItem::SubmitUpdate(const WorkshopItemUpdate& update, const std::string& changeNote) {
    ISteamUGC* ugc = SteamUGC();
    if (!m_valid || !ugc) {
        return;
    }
    const UGCUpdateHandle_t handle = ugc->StartItemUpdate(m_details.m_nConsumerAppID, m_details.m_nPublishedFileId);
    if (update.title)
        ugc->SetItemTitle(handle, update.title->c_str());
    if (update.description)
        ugc->SetItemDescription(handle, update.description->c_str());
    if (update.visibility)
        ugc->SetItemVisibility(handle, static_cast<ERemoteStoragePublishedFileVisibility>(*update.visibility));
    if (update.previewFile)
        ugc->SetItemPreview(handle, update.previewFile->c_str());
    if (update.contentFolder)
        ugc->SetItemContent(handle, update.contentFolder->c_str());
    if (update.tags)
        SetTags(*ugc, handle, *update.tags);
    if (update.metadata)
        ugc->SetItemMetadata(handle, update.metadata->c_str());
    // Set even when the update has no metadata, so an earlier submission's text is not applied by
    // this answer.
    m_submittedMetadata = update.metadata;
    m_submitCall.Set(ugc->SubmitItemUpdate(handle, changeNote.c_str()), this,
                     &SteamWorkshopItem::OnSubmitItemUpdateResult);
    // Kept for GetUpdateProgress until the answer clears it.
    m_updateHandle = handle;
}

void SteamWorkshopItem::Delete() {
    ISteamUGC* ugc = SteamUGC();
    if (!m_valid || !ugc)
        return;
    m_deleteCall.Set(ugc->DeleteItem(m_details.m_nPublishedFileId), this, &SteamWorkshopItem::OnDeleteItemResult);
}

void SteamWorkshopItem::RequestDetails(PublishedFileId_t publishedFileId) {
    if (ISteamUGC* ugc = SteamUGC()) {
        m_detailsCall.Set(ugc->RequestUGCDetails(publishedFileId, kDetailsMaxAgeSeconds), this,
                          &SteamWorkshopItem::OnRequestDetailsResult);
    }
}

void SteamWorkshopItem::RefreshInstallInfo() {
    ISteamUGC* ugc = SteamUGC();
    if (!ugc) {
        return;
    }
    // Not installed leaves the folder text as it was.
    ugc->GetItemInstallInfo(m_details.m_nPublishedFileId, nullptr, m_details.m_pchFileName,
                            sizeof(m_details.m_pchFileName), nullptr);
    const std::string folder(m_details.m_pchFileName,
                             strnlen(m_details.m_pchFileName, sizeof(m_details.m_pchFileName)));
    // An empty folder text means the item was never found installed, so there is nothing to
    // search.
    if (folder.empty()) {
        return;
    }
    // Only files are listed, and the first one ending in ".map" wins; if none does, m_mapFilePath
    // keeps its earlier value.
    for (const ListDirectoryEntry& entry : ListDirectory(folder, LIST_NO_DIRECTORIES, "")) {
        if (EndsWith(entry.path.c_str(), ".map")) {
            m_mapFilePath = entry.path;
            return;
        }
    }
}

EItemUpdateStatus SteamWorkshopItem::GetUpdateProgress(uint64& bytesProcessed, uint64& bytesTotal) const {
    bytesProcessed = 0;
    bytesTotal = 0;
    ISteamUGC* ugc = SteamUGC();
    // Progress is reported only while a submission answer is pending.
    if (!m_submitCall.IsActive() || !ugc) {
        return k_EItemUpdateStatusInvalid;
    }
    return ugc->GetItemUpdateProgress(m_updateHandle, &bytesProcessed, &bytesTotal);
}

void SteamWorkshopItem::OnCreateItemResult(CreateItemResult_t* result, bool ioFailure) {
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code == k_EResultOK) {
        // Only the id comes from the answer; the app id set by the constructor stays.
        m_details.m_nPublishedFileId = result->m_nPublishedFileId;
        m_valid = true;
    } else {
        LogWarningLine("Error creating workshop item %u.", code);
    }
    // Read whatever the code, so a failed create still tells whether the agreement must be
    // accepted.
    m_needsLegalAgreement = result->m_bUserNeedsToAcceptWorkshopLegalAgreement;
    m_itemCreated.Raise(*this, code);
}

void SteamWorkshopItem::OnSubmitItemUpdateResult(SubmitItemUpdateResult_t* result, bool ioFailure) {
    m_updateHandle = k_UGCUpdateHandleInvalid;
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code == k_EResultOK) {
        if (m_submittedMetadata)
            m_metadata = *m_submittedMetadata;
        // Re-reading the details brings m_details and m_tags to what was just published.
        RequestDetails(m_details.m_nPublishedFileId);
    } else {
        LogWarningLine("Error updating workshop item %u.", code);
    }
    m_needsLegalAgreement = result->m_bUserNeedsToAcceptWorkshopLegalAgreement;
    m_itemUpdated.Raise(*this, code);
}

void SteamWorkshopItem::OnRequestDetailsResult(SteamUGCRequestUGCDetailsResult_t* result, bool ioFailure) {
    // An I/O failure delivers an all-zero record: copying it would lose the item's id and app.
    if (!ioFailure) {
        m_details = result->m_details;
        m_tags = SplitTagList(m_details.m_rgchTags, sizeof m_details.m_rgchTags);
    }
    // Set even after an I/O failure; the event's code tells listeners whether m_details was
    // replaced.
    m_valid = true;
    RefreshInstallInfo();
    m_detailsReceived.Raise(*this, ioFailure ? kDetailsIOFailure : k_EResultOK);
}

void SteamWorkshopItem::OnDeleteItemResult(DeleteItemResult_t* result, bool ioFailure) {
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code != k_EResultOK)
        LogWarningLine("Error deleting workshop item %u.", code);
    // Raised on failure too; the listener decides whether to forget the item.
    m_itemDeleted.Raise(*this, code);
}
