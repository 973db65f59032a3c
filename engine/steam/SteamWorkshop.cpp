/*
 * Keeps two lists of Workshop items, subscribed and authored, filled by UGC queries whose answers
 * arrive through platform callbacks. Subscribed items come from one details query over the ids the
 * platform reports. Authored items come page by page from a user-list query and are collected in
 * m_authoredPages until the last page; they are then appended, or, after RefreshAuthoredItems,
 * merged so that existing item objects survive. Each query handle is released once its answer is
 * read, when a new query replaces it, and in the destructor. Listeners learn of changes through
 * the Changed and Failed events.
 */
#include "engine/steam/SteamWorkshop.h"

#include "engine/base/Log.h"
#include "engine/steam/CallResultCode.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
const char* const kCommunityHost = "steamcommunity.com";

// Releases the handle and resets it to invalid, so a second call does nothing and the destructor
// can call it on either handle.
void ReleaseQuery(UGCQueryHandle_t& handle) {
    ISteamUGC* ugc = SteamUGC();
    if (handle != k_UGCQueryHandleInvalid && ugc) {
        ugc->ReleaseQueryUGCRequest(handle);
    }
    handle = k_UGCQueryHandleInvalid;
}

// The tags of a query result, whole (the details record's tag list may be cut).
std::vector<std::string> QueryTags(ISteamUGC& ugc, UGCQueryHandle_t handle, uint32 index) {
    std::vector<std::string> tags;
    // Each tag is read into a buffer of the platform's tag-list maximum; a tag that cannot be read
    // is skipped.
    const uint32 count = ugc.GetQueryUGCNumTags(handle, index);
    for (uint32 tagIndex = 0; tagIndex < count; ++tagIndex) {
        char tag[k_cchTagListMax] = {};
        if (ugc.GetQueryUGCTag(handle, index, tagIndex, tag, sizeof tag))
            tags.emplace_back(tag);
    }
    return tags;
}

std::string QueryMetadata(ISteamUGC& ugc, UGCQueryHandle_t handle, uint32 index) {
    // Zero-filled at the platform maximum; strnlen stops at the first zero or at the end, so
    // unterminated metadata still gives a bounded string.
    std::vector<char> metadata(k_cchDeveloperMetadataMax, '\0');
    if (!ugc.GetQueryUGCMetadata(handle, index, metadata.data(), static_cast<uint32>(metadata.size())))
        return {};
    return std::string(metadata.data(), strnlen(metadata.data(), metadata.size()));
}

// Appends a shared item for each readable result of a completed query.
void AppendResults(UGCQueryHandle_t handle, uint32 count, std::vector<std::shared_ptr<SteamWorkshopItem>>& items) {
    ISteamUGC* ugc = SteamUGC();
    // Without a UGC interface nothing is appended; a result the platform cannot return is skipped,
    // so the list may gain fewer than count items.
    for (uint32 index = 0; ugc && index < count; ++index) {
        SteamUGCDetails_t details{};
        if (ugc->GetQueryUGCResult(handle, index, &details)) {
            items.push_back(std::make_shared<SteamWorkshopItem>(details));
            items.back()->m_tags = QueryTags(*ugc, handle, index);
            items.back()->m_metadata = QueryMetadata(*ugc, handle, index);
        }
    }
}

// The item of `known` with the same id as `fresh`, brought up to date, else `fresh` itself: the
// objects others hold (a publication in progress, a selection) stay the list's.
std::shared_ptr<SteamWorkshopItem> Reuse(const std::vector<std::shared_ptr<SteamWorkshopItem>>& known,
                                         const std::shared_ptr<SteamWorkshopItem>& fresh) {
    // Matches only valid items, by published file id; for example, a fresh result with id 7
    // updates the known item with id 7 in place, and that object is returned.
    for (const auto& item : known)
        if (item->m_valid && item->m_details.m_nPublishedFileId == fresh->m_details.m_nPublishedFileId) {
            item->m_details = fresh->m_details;
            item->m_tags = fresh->m_tags;
            item->m_metadata = fresh->m_metadata;
            return item;
        }
    return fresh;
}
}  // namespace

// The install notification is registered on construction, so installs are noticed before LoadItems
// runs.
SteamWorkshop::SteamWorkshop() : m_installedCallback(this, &SteamWorkshop::OnWorkshopItemInstalled) {}

SteamWorkshop::~SteamWorkshop() {
    ReleaseQuery(m_subscribedQueryHandle);
    ReleaseQuery(m_authoredQueryHandle);
}

void SteamWorkshop::LoadItems() {
    LoadSubscribedItems();
    LoadAuthoredItems();
}

void SteamWorkshop::LoadSubscribedItems() {
    m_subscribedItems.clear();
    ISteamUGC* ugc = SteamUGC();
    // Without the UGC interface the count is 0, and the list is only cleared.
    const uint32 count = ugc ? ugc->GetNumSubscribedItems() : 0;
    if (count != 0) {
        // Ids the platform does not fill stay 0; the details query leaves them out.
        std::vector<PublishedFileId_t> ids(count, 0);
        ugc->GetSubscribedItems(ids.data(), count);
        // Releases any earlier handle before the member is reused, so a reload does not keep the
        // previous query open.
        ReleaseQuery(m_subscribedQueryHandle);
        m_subscribedQueryHandle = ugc->CreateQueryUGCDetailsRequest(ids.data(), count);
        // Descriptions would otherwise come cut to 255 bytes.
        ugc->SetReturnLongDescription(m_subscribedQueryHandle, true);
        m_subscribedQuery.Set(ugc->SendQueryUGCRequest(m_subscribedQueryHandle), this,
                              &SteamWorkshop::OnSubscribedItemsQueryCompleted);
    }
    // Raised at once for the cleared list, and again when the query's answer has appended items.
    m_subscribedItemsChanged.Raise();
}

void SteamWorkshop::LoadAuthoredItems() {
    // A plain load appends the collected pages; the flag is reset here, and RefreshAuthoredItems
    // sets it afterwards.
    m_replaceAuthored = false;
    m_authoredPages.clear();
    m_authoredResultsSeen = 0;
    SendAuthoredQuery(1);
}

void SteamWorkshop::RefreshAuthoredItems() {
    LoadAuthoredItems();
    // Set after LoadAuthoredItems, which clears it; the answer cannot arrive before the next
    // callback run, so the merge still applies.
    m_replaceAuthored = true;
}

void SteamWorkshop::ForgetAuthoredItem(const SteamWorkshopItem& item) {
    auto found = std::find_if(m_authoredItems.begin(), m_authoredItems.end(),
                              [&item](const auto& known) { return known.get() == &item; });
    if (found == m_authoredItems.end())
        return;
    m_authoredItems.erase(found);
    m_authoredItemsChanged.Raise();
}

void SteamWorkshop::SendAuthoredQuery(uint32 page) {
    ISteamUGC* ugc = SteamUGC();
    ISteamUtils* utils = SteamUtils();
    ISteamUser* user = SteamUser();
    if (!ugc || !utils || !user) {
        return;
    }
    const AppId_t appId = utils->GetAppID();
    ReleaseQuery(m_authoredQueryHandle);
    // Remembered so the completion handler can ask for the following page.
    m_authoredPage = page;
    // The user's published items for this app, sorted by title; the app id is passed as both the
    // creator and the consumer app.
    m_authoredQueryHandle = ugc->CreateQueryUserUGCRequest(user->GetSteamID().GetAccountID(), k_EUserUGCList_Published,
                                                           k_EUGCMatchingUGCType_Items,
                                                           k_EUserUGCListSortOrder_TitleAsc, appId, appId, page);
    // The uploader fills its form from these results: a cut description would be published cut.
    ugc->SetReturnLongDescription(m_authoredQueryHandle, true);
    // Metadata is returned so QueryMetadata can read it for each result.
    ugc->SetReturnMetadata(m_authoredQueryHandle, true);
    m_authoredQuery.Set(ugc->SendQueryUGCRequest(m_authoredQueryHandle), this,
                        &SteamWorkshop::OnAuthoredItemsQueryCompleted);
}

std::shared_ptr<SteamWorkshopItem> SteamWorkshop::CreateItem() {
    ISteamUtils* utils = SteamUtils();
    // Before the platform is available, the item gets the invalid app id.
    auto item = std::make_shared<SteamWorkshopItem>(utils ? utils->GetAppID() : k_uAppIdInvalid);
    // Added to the authored list at once, before it exists on the platform; a merging refresh
    // keeps it while IsBeingCreated holds.
    m_authoredItems.push_back(item);
    return item;
}

AppId_t SteamWorkshop::GetAppId() const {
    ISteamUtils* utils = SteamUtils();
    return utils ? utils->GetAppID() : k_uAppIdInvalid;
}

std::string SteamWorkshop::GetMyWorkshopFilesUrl() const {
    ISteamUser* user = SteamUser();
    // Without a user interface, the profile id in the address is 0.
    const uint64 steamId = user ? user->GetSteamID().ConvertToUint64() : 0;
    return std::string("https://") + kCommunityHost + "/profiles/" + std::to_string(steamId) +
           "/myworkshopfiles/?appid=" + std::to_string(GetAppId());
}

std::string SteamWorkshop::GetItemPageUrl(PublishedFileId_t publishedFileId) const {
    return std::string("https://") + kCommunityHost + "/sharedfiles/filedetails/?id=" + std::to_string(publishedFileId);
}

void SteamWorkshop::OnSubscribedItemsQueryCompleted(SteamUGCQueryCompleted_t* result, bool ioFailure) {
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code != k_EResultOK) {
        LogWarningLine("Failed trying to load subscribed workshop items, %u.", code);
        // On failure the list stays as LoadSubscribedItems left it, empty, and no second event is
        // raised.
        ReleaseQuery(m_subscribedQueryHandle);
        return;
    }
    AppendResults(result->m_handle, result->m_unNumResultsReturned, m_subscribedItems);
    ReleaseQuery(m_subscribedQueryHandle);
    m_subscribedItemsChanged.Raise();
}

void SteamWorkshop::OnAuthoredItemsQueryCompleted(SteamUGCQueryCompleted_t* result, bool ioFailure) {
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code != k_EResultOK) {
        LogWarningLine("Failed trying to load authored items, %u.", code);
        ReleaseQuery(m_authoredQueryHandle);
        // A failed page drops every page collected so far; the authored list itself is unchanged,
        // and listeners get the code.
        m_authoredPages.clear();
        m_authoredItemsFailed.Raise(code);
        return;
    }
    AppendResults(result->m_handle, result->m_unNumResultsReturned, m_authoredPages);
    ReleaseQuery(m_authoredQueryHandle);
    // Counts results across pages; for example, with 120 matching and 50 per page, the pages bring
    // the count to 50, 100 and 120, and the third ends the paging.
    m_authoredResultsSeen += result->m_unNumResultsReturned;
    const bool morePages =
        result->m_unNumResultsReturned != 0 && m_authoredResultsSeen < result->m_unTotalMatchingResults;
    if (morePages) {
        SendAuthoredQuery(m_authoredPage + 1);
        return;
    }
    if (m_replaceAuthored) {
        // Each result reuses the known object with the same id; known items missing from the
        // answer are dropped unless they are still being created.
        std::vector<std::shared_ptr<SteamWorkshopItem>> fresh;
        for (const auto& item : m_authoredPages)
            fresh.push_back(Reuse(m_authoredItems, item));
        // An item still being created is not in any answer yet, but is the user's.
        for (const auto& item : m_authoredItems)
            if (item->IsBeingCreated())
                fresh.push_back(item);
        m_authoredItems = std::move(fresh);
    } else {
        // A plain load appends the pages to whatever the list already holds.
        m_authoredItems.insert(m_authoredItems.end(), m_authoredPages.begin(), m_authoredPages.end());
    }
    // Emptied so the next load starts without old pages.
    m_authoredPages.clear();
    m_authoredItemsChanged.Raise();
}

void SteamWorkshop::OnWorkshopItemInstalled(ItemInstalled_t* installed) {
    ISteamUtils* utils = SteamUtils();
    // Installs for other apps are ignored.
    if (!utils || installed->m_unAppID != utils->GetAppID()) {
        return;
    }
    // The installed item is added by its id alone, without details and without looking for an
    // existing entry.
    m_subscribedItems.push_back(std::make_shared<SteamWorkshopItem>(installed->m_nPublishedFileId));
    m_subscribedItemsChanged.Raise();
}
