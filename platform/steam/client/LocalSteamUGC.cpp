// LocalSteamUGC.cpp: queries, items, updates and installs of the local Workshop.
#include "platform/steam/client/LocalSteamUGC.h"

#include "platform/steam/base/LocalLimits.h"
#include "platform/steam/client/LocalClient.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/workshop/ItemInstaller.h"

#include <algorithm>
#include <cstring>

namespace steamlocal {

namespace {

// Accepts only the Published and Subscribed lists, sort orders within the listed range, the Items
// type, and pages from 1. Anything else makes RunQuery answer InvalidParam.
bool IsKnownListQuery(const UserListQuery& list, EUGCMatchingUGCType matchingType) {
    const bool knownList = list.list == k_EUserUGCList_Published || list.list == k_EUserUGCList_Subscribed;
    const bool knownSort = list.sortOrder >= k_EUserUGCListSortOrder_CreationOrderDesc &&
                           list.sortOrder <= k_EUserUGCListSortOrder_LastUpdatedDesc;
    return knownList && knownSort && matchingType == k_EUGCMatchingUGCType_Items && list.page >= 1;
}

// Copies `text` into a zero-terminated buffer, cut to fit; false when there is no room at all.
bool CopyCut(const std::string& text, char* buffer, uint32 bufferSize) {
    // A size of 0 leaves no room for the terminator, so false. For example, "alpha" with size 3
    // gives "al".
    if (buffer == nullptr || bufferSize == 0)
        return false;
    const std::size_t length = std::min<std::size_t>(text.size(), bufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return true;
}

// Empty text gives no tags, "a,,b" gives "a", "" and "b", and "a," gives only "a", because the
// loop ends once start reaches the end.
std::vector<std::string> SplitTags(const std::string& joined) {
    std::vector<std::string> tags;
    for (std::size_t start = 0; start < joined.size();) {
        const std::size_t comma = std::min(joined.find(',', start), joined.size());
        tags.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    return tags;
}

}  // namespace

// Creation never fails. The list parameters are kept as given and checked only when the query
// runs.
UGCQueryHandle_t LocalSteamUGC::CreateQueryUserUGCRequest(AccountID_t accountId, EUserUGCList listType,
                                                          EUGCMatchingUGCType matchingType,
                                                          EUserUGCListSortOrder sortOrder, AppId_t creatorAppId,
                                                          AppId_t consumerAppId, uint32 page) {
    Query query;
    query.userList = true;
    query.list = UserListQuery{accountId, listType, sortOrder, creatorAppId, consumerAppId, page};
    query.matchingType = matchingType;
    m_queries.emplace(++m_lastQuery, std::move(query));
    return m_lastQuery;
}

// A null ids pointer leaves the list empty, and that query answers with no results.
UGCQueryHandle_t LocalSteamUGC::CreateQueryUGCDetailsRequest(PublishedFileId_t* ids, uint32 count) {
    Query query;
    if (ids != nullptr)
        query.ids.assign(ids, ids + count);
    m_queries.emplace(++m_lastQuery, std::move(query));
    return m_lastQuery;
}

// Null for an unknown handle or one already sent, so the setters return false once the query is
// sent.
LocalSteamUGC::Query* LocalSteamUGC::OpenQuery(UGCQueryHandle_t handle) {
    const auto query = m_queries.find(handle);
    return query == m_queries.end() || query->second.sent ? nullptr : &query->second;
}

bool LocalSteamUGC::SetReturnLongDescription(UGCQueryHandle_t handle, bool returnLongDescription) {
    Query* query = OpenQuery(handle);
    if (query == nullptr)
        return false;
    query->longDescription = returnLongDescription;
    return true;
}

bool LocalSteamUGC::SetReturnMetadata(UGCQueryHandle_t handle, bool returnMetadata) {
    Query* query = OpenQuery(handle);
    if (query == nullptr)
        return false;
    query->metadata = returnMetadata;
    return true;
}

SteamAPICall_t LocalSteamUGC::SendQueryUGCRequest(UGCQueryHandle_t handle) {
    SteamUGCQueryCompleted_t base{};
    base.m_handle = handle;
    // The handle is checked inside the work, after any fault or signed-out answer. An unknown
    // handle gives InvalidParam, and a second send gives InvalidState.
    return m_client.Request(k_ESteamRequestSendQueryUGCRequest, base, [this, handle](SteamUGCQueryCompleted_t& answer) {
        const auto query = m_queries.find(handle);
        if (query == m_queries.end())
            answer.m_eResult = k_EResultInvalidParam;
        else if (query->second.sent)
            answer.m_eResult = k_EResultInvalidState;
        else
            RunQuery(query->second, answer);
    });
}

void LocalSteamUGC::RunQuery(Query& query, SteamUGCQueryCompleted_t& answer) {
    // The query is marked sent before anything else, so even an InvalidParam run counts as sent.
    // The results are rebuilt from scratch into three parallel vectors that share one index per
    // item.
    query.sent = true;
    WorkshopStore workshop(m_client.MainStore());
    std::vector<ItemRecord> items;
    answer.m_eResult = k_EResultOK;
    if (!query.userList) {
        // For an id query, the total matching equals the number of visible items returned.
        items = workshop.FindVisible(m_client.Account(), query.ids);
        answer.m_unTotalMatchingResults = static_cast<uint32>(items.size());
    } else if (!IsKnownListQuery(query.list, query.matchingType)) {
        answer.m_eResult = k_EResultInvalidParam;
    } else {
        UserListPage page = workshop.QueryUserList(m_client.Account(), query.list);
        answer.m_eResult = page.result;
        answer.m_unTotalMatchingResults = page.totalMatching;
        items = std::move(page.items);
    }
    query.results.clear();
    query.tags.clear();
    query.metadataTexts.clear();
    for (const ItemRecord& item : items) {
        query.results.push_back(WorkshopStore::Details(item, query.longDescription));
        query.tags.push_back(SplitTags(item.tags));
        // An empty text is stored when metadata was not asked for, so the indices of the three
        // vectors stay aligned.
        query.metadataTexts.push_back(query.metadata ? item.metadata : std::string());
    }
    answer.m_unNumResultsReturned = static_cast<uint32>(query.results.size());
}

// Before a send the results are empty, so every index gives false.
bool LocalSteamUGC::GetQueryUGCResult(UGCQueryHandle_t handle, uint32 index, SteamUGCDetails_t* details) {
    const auto query = m_queries.find(handle);
    if (query == m_queries.end() || index >= query->second.results.size() || details == nullptr)
        return false;
    *details = query->second.results[index];
    return true;
}

uint32 LocalSteamUGC::GetQueryUGCNumTags(UGCQueryHandle_t handle, uint32 index) {
    const std::vector<std::string>* tags = QueryTags(handle, index);
    return tags != nullptr ? static_cast<uint32>(tags->size()) : 0;
}

bool LocalSteamUGC::GetQueryUGCTag(UGCQueryHandle_t handle, uint32 index, uint32 tagIndex, char* value,
                                   uint32 valueSize) {
    const std::vector<std::string>* tags = QueryTags(handle, index);
    if (tags == nullptr || tagIndex >= tags->size())
        return false;
    return CopyCut((*tags)[tagIndex], value, valueSize);
}

bool LocalSteamUGC::GetQueryUGCMetadata(UGCQueryHandle_t handle, uint32 index, char* metadata, uint32 metadataSize) {
    const auto query = m_queries.find(handle);
    if (query == m_queries.end() || index >= query->second.metadataTexts.size())
        return false;
    return CopyCut(query->second.metadataTexts[index], metadata, metadataSize);
}

// Points into the stored query, so the pointer is valid only until that handle is released.
const std::vector<std::string>* LocalSteamUGC::QueryTags(UGCQueryHandle_t handle, uint32 index) const {
    const auto query = m_queries.find(handle);
    if (query == m_queries.end() || index >= query->second.tags.size())
        return nullptr;
    return &query->second.tags[index];
}

// The platform's rules: every tag at most k_cchTagMax bytes of printable ASCII. A comma would
// split the tag in the details record's comma-separated list, so it is refused too.
bool LocalSteamUGC::SetItemTags(UGCUpdateHandle_t handle, const SteamParamStringArray_t* tags, bool) {
    // Any bad tag rejects the whole call and leaves earlier tags unchanged. For example,
    // {"Maps","Co-op"} is stored as "Maps,Co-op". The bool argument is ignored.
    Update* update = OpenUpdate(handle);
    if (update == nullptr || tags == nullptr || tags->m_nNumStrings < 0 ||
        (tags->m_nNumStrings > 0 && tags->m_ppStrings == nullptr))
        return false;
    std::string joined;
    for (int32 i = 0; i < tags->m_nNumStrings; ++i) {
        const char* tag = tags->m_ppStrings[i];
        if (tag == nullptr || std::strlen(tag) > k_cchTagMax)
            return false;
        for (const char* c = tag; *c != '\0'; ++c)
            if (*c < 0x20 || *c > 0x7e || *c == ',')
                return false;
        joined += (i == 0 ? "" : ",") + std::string(tag);
    }
    update->request.tags = joined;
    return true;
}

SteamAPICall_t LocalSteamUGC::DeleteItem(PublishedFileId_t id) {
    DeleteItemResult_t base{};
    base.m_nPublishedFileId = id;
    return m_client.Request(k_ESteamRequestDeleteItem, base, [this, id](DeleteItemResult_t& answer) {
        WorkshopStore workshop(m_client.MainStore());
        const std::optional<ItemRecord> item = workshop.Find(id);
        // An item hidden from this account answers the same as a missing one. Only a visible item
        // owned by someone else gives AccessDenied, and a failed store delete gives IOFailure.
        if (!item || !WorkshopStore::IsVisibleTo(*item, m_client.Account()))
            answer.m_eResult = k_EResultFileNotFound;
        else if (item->owner != m_client.Account())
            answer.m_eResult = k_EResultAccessDenied;
        else
            answer.m_eResult = workshop.DeleteItem(id) ? k_EResultOK : k_EResultIOFailure;
    });
}

// True only when the handle existed, so releasing the same handle twice gives false.
bool LocalSteamUGC::ReleaseQueryUGCRequest(UGCQueryHandle_t handle) {
    return m_queries.erase(handle) == 1;
}

// Signed out gives 0. The bool argument is ignored.
uint32 LocalSteamUGC::GetNumSubscribedItems(bool) {
    if (!m_client.LoggedOn())
        return 0;
    return static_cast<uint32>(
        WorkshopStore(m_client.MainStore()).Subscriptions(m_client.Account(), m_client.App()).size());
}

uint32 LocalSteamUGC::GetSubscribedItems(PublishedFileId_t* ids, uint32 maxEntries, bool) {
    if (!m_client.LoggedOn() || ids == nullptr)
        return 0;
    const std::vector<PublishedFileId_t> subscribed =
        WorkshopStore(m_client.MainStore()).Subscriptions(m_client.Account(), m_client.App());
    // At most maxEntries are copied, and the number copied is returned, not the total.
    const uint32 count = std::min<uint32>(maxEntries, static_cast<uint32>(subscribed.size()));
    std::copy_n(subscribed.begin(), count, ids);
    return count;
}

SteamAPICall_t LocalSteamUGC::CreateItem(AppId_t appId, EWorkshopFileType fileType) {
    return m_client.Request(
        k_ESteamRequestCreateItem, CreateItemResult_t{}, [this, appId, fileType](CreateItemResult_t& answer) {
            // Set before the parameter check, so an InvalidParam answer carries the flag too.
            answer.m_bUserNeedsToAcceptWorkshopLegalAgreement = m_client.AccountInfo().needsLegalAgreement;
            // The app must be the session's app, and only the Community and Microtransaction file
            // types are accepted.
            if (appId != m_client.App() ||
                (fileType != k_EWorkshopFileTypeCommunity && fileType != k_EWorkshopFileTypeMicrotransaction)) {
                answer.m_eResult = k_EResultInvalidParam;
                return;
            }
            const std::optional<PublishedFileId_t> id =
                WorkshopStore(m_client.MainStore()).CreateItem(m_client.Account(), appId, fileType);
            answer.m_eResult = id ? k_EResultOK : k_EResultFail;
            answer.m_nPublishedFileId = id.value_or(k_PublishedFileIdInvalid);
        });
}

// No checks here; a handle is returned for any app and id.
UGCUpdateHandle_t LocalSteamUGC::StartItemUpdate(AppId_t appId, PublishedFileId_t id) {
    Update update;
    update.request.app = appId;
    update.request.item = id;
    m_updates.emplace(++m_lastUpdate, std::move(update));
    return m_lastUpdate;
}

// Null for an unknown handle or one already submitted, so every setter returns false after
// submission.
LocalSteamUGC::Update* LocalSteamUGC::OpenUpdate(UGCUpdateHandle_t handle) {
    const auto update = m_updates.find(handle);
    return update == m_updates.end() || update->second.submitted ? nullptr : &update->second;
}

bool LocalSteamUGC::SetItemTitle(UGCUpdateHandle_t handle, const char* title) {
    Update* update = OpenUpdate(handle);
    if (update == nullptr || title == nullptr)
        return false;
    // The title is kept even when the size check fails; the result only reports whether it is
    // within k_maxTitleBytes.
    update->request.title = title;
    return update->request.title->size() <= ItemSubmission::k_maxTitleBytes;
}

bool LocalSteamUGC::SetItemDescription(UGCUpdateHandle_t handle, const char* description) {
    Update* update = OpenUpdate(handle);
    if (update == nullptr || description == nullptr)
        return false;
    update->request.description = description;
    return update->request.description->size() <= ItemSubmission::k_maxDescriptionBytes;
}

bool LocalSteamUGC::SetItemVisibility(UGCUpdateHandle_t handle, ERemoteStoragePublishedFileVisibility visibility) {
    Update* update = OpenUpdate(handle);
    if (update == nullptr)
        return false;
    // The value is stored before the range check, so an out-of-range visibility is kept while
    // false is returned.
    update->request.visibility = static_cast<int>(visibility);
    return visibility >= k_ERemoteStoragePublishedFileVisibilityPublic &&
           visibility <= k_ERemoteStoragePublishedFileVisibilityUnlisted;
}

bool LocalSteamUGC::SetItemPreview(UGCUpdateHandle_t handle, const char* previewFile) {
    Update* update = OpenUpdate(handle);
    if (update == nullptr || previewFile == nullptr)
        return false;
    update->request.previewFile = previewFile;
    return true;
}

bool LocalSteamUGC::SetItemMetadata(UGCUpdateHandle_t handle, const char* metadata) {
    Update* update = OpenUpdate(handle);
    // Must be shorter than k_cchDeveloperMetadataMax. A rejected value is not stored.
    if (update == nullptr || metadata == nullptr || std::strlen(metadata) >= k_cchDeveloperMetadataMax)
        return false;
    update->request.metadata = metadata;
    return true;
}

bool LocalSteamUGC::SetItemContent(UGCUpdateHandle_t handle, const char* contentFolder) {
    Update* update = OpenUpdate(handle);
    if (update == nullptr || contentFolder == nullptr)
        return false;
    update->request.contentFolder = contentFolder;
    return true;
}

SteamAPICall_t LocalSteamUGC::SubmitItemUpdate(UGCUpdateHandle_t handle, const char* changeNote) {
    Update* update = OpenUpdate(handle);
    SubmitItemUpdateResult_t base{};
    // An unknown or already submitted handle still starts a request, naming
    // k_PublishedFileIdInvalid.
    base.m_nPublishedFileId = update != nullptr ? update->request.item : k_PublishedFileIdInvalid;
    const LocalClient::RequestStart start = m_client.StartRequest(k_ESteamRequestSubmitItemUpdate, base);
    // When a fault or the signed-out rule already settled the answer, the update handle is
    // discarded.
    if (!start.doWork) {
        m_updates.erase(handle);
        return start.call;
    }
    if (update == nullptr) {
        base.m_eResult = k_EResultInvalidParam;
        m_client.Answer(start.call, base, start.extraRuns);
        return start.call;
    }
    // From here the handle is closed to setters. The request is copied by value into the job, so
    // the job works on that copy.
    update->submitted = true;
    update->request.account = m_client.Account();
    update->request.changeNote = changeNote != nullptr ? changeNote : "";
    // Shared between the worker job, which writes to it, and GetItemUpdateProgress, which reads
    // it.
    update->progress = std::make_shared<SubmissionProgress>();
    const CallbackDispatcher& dispatcher = CallbackDispatcher::Get();
    // The due run is computed now, on this thread. The job gets its own Store from the worker, and
    // on delivery the handle is erased.
    m_client.Worker().Add([this, handle, request = update->request, progress = update->progress, call = start.call,
                           due = dispatcher.DueRun(start.extraRuns)](Store& store, const std::atomic<bool>& cancel) {
        const SubmitItemUpdateResult_t answer = ItemSubmission(store, cancel).Run(request, *progress);
        // A cancelled job gives no answer and leaves the handle in place.
        if (cancel)
            return;
        CallbackDispatcher::Get().FinishFromWorker(PendingAnswer{
            call, SubmitItemUpdateResult_t::k_iCallback, CallbackDispatcher::Bytes(answer), false, due, [this, handle] {
                m_updates.erase(handle);
            }});
    });
    return start.call;
}

EItemUpdateStatus LocalSteamUGC::GetItemUpdateProgress(UGCUpdateHandle_t handle, uint64* bytesProcessed,
                                                       uint64* bytesTotal) {
    // Before submission, or after the handle is erased on delivery, this gives zero bytes and
    // k_EItemUpdateStatusInvalid.
    const auto update = m_updates.find(handle);
    const SubmissionProgress* progress =
        update != m_updates.end() && update->second.progress ? update->second.progress.get() : nullptr;
    if (bytesProcessed != nullptr)
        *bytesProcessed = progress != nullptr ? progress->bytesDone.load() : 0;
    if (bytesTotal != nullptr)
        *bytesTotal = progress != nullptr ? progress->bytesTotal.load() : 0;
    return progress != nullptr ? static_cast<EItemUpdateStatus>(progress->status.load()) : k_EItemUpdateStatusInvalid;
}

SteamAPICall_t LocalSteamUGC::RequestUGCDetails(PublishedFileId_t id, uint32) {
    SteamUGCRequestUGCDetailsResult_t base{};
    base.m_details.m_nPublishedFileId = id;
    // Details always include the long description. A missing or hidden item reports FileNotFound
    // inside the details record. The uint32 argument is ignored.
    return m_client.Request(k_ESteamRequestRequestUGCDetails, base,
                            [this, id](SteamUGCRequestUGCDetailsResult_t& answer) {
                                const std::optional<ItemRecord> item = WorkshopStore(m_client.MainStore()).Find(id);
                                if (item && WorkshopStore::IsVisibleTo(*item, m_client.Account()))
                                    answer.m_details = WorkshopStore::Details(*item, true);
                                else
                                    answer.m_details.m_eResult = k_EResultFileNotFound;
                            });
}

bool LocalSteamUGC::GetItemInstallInfo(PublishedFileId_t id, uint64* sizeOnDisk, char* folder, uint32 folderSize,
                                       uint32* timeStamp) {
    // Looked up per account. The stored folder is turned into a path by PathOf, the timestamp is
    // narrowed to 32 bits, and the folder text is cut to fit folderSize.
    const std::optional<InstallRecord> install =
        WorkshopStore(m_client.MainStore()).FindInstall(m_client.Account(), id);
    if (!install)
        return false;
    if (sizeOnDisk != nullptr)
        *sizeOnDisk = install->size;
    if (timeStamp != nullptr)
        *timeStamp = static_cast<uint32>(install->installed);
    if (folder != nullptr && folderSize > 0) {
        const std::string path = m_client.MainStore().PathOf(install->folder);
        const std::size_t length = std::min<std::size_t>(path.size(), folderSize - 1);
        std::memcpy(folder, path.data(), length);
        folder[length] = '\0';
    }
    return true;
}

}  // namespace steamlocal
