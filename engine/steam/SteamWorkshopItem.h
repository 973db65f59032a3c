// SteamWorkshopItem: the engine's handle on one Steam Workshop item.
//
// Three ways to make one, each held by a std::shared_ptr (lists and callers share items):
//   SteamWorkshopItem(AppId_t)            a new item: sends the platform's create request;
//   SteamWorkshopItem(PublishedFileId_t)  an existing item known by id: requests its details;
//   SteamWorkshopItem(SteamUGCDetails_t)  an item from a query result: valid at once.
// Every request is answered inside a later service tick (SteamAPI_RunCallbacks), where the item
// updates itself and raises m_itemCreated, m_itemUpdated, m_detailsReceived or m_itemDeleted with the platform's
// result code (1 = OK; for m_detailsReceived 2 means the platform reported an I/O failure).
//
// Each kind of request has at most one answer pending: a second SubmitUpdate or RequestDetails
// before the first is answered replaces it, and only the later answer is delivered. A request the
// platform refuses outright (call handle 0) is never answered, so its event never fires.
// Destroying the item drops its pending answers: no event fires for a destroyed item.
//
// Failures: a create or update answer other than OK is logged as a warning and passed on in the
// event; the caller decides what the user sees (see FormatSteamError). An item whose creation
// failed stays not valid, and SubmitUpdate on it does nothing.
#pragma once

#include "engine/events/Event.h"
#include "engine/steam/WorkshopItemUpdate.h"
#include "steam/steam_api.h"

#include <optional>
#include <string>
#include <vector>

class SteamWorkshopItem {
public:
    explicit SteamWorkshopItem(AppId_t consumerAppId);
    explicit SteamWorkshopItem(PublishedFileId_t publishedFileId);
    explicit SteamWorkshopItem(const SteamUGCDetails_t& details);
    SteamWorkshopItem(const SteamWorkshopItem&) = delete;
    SteamWorkshopItem& operator=(const SteamWorkshopItem&) = delete;

    // Publishes new data for the item with a change note (fields absent from the update stay as
    // they are); m_itemUpdated follows. Does nothing while the item is not valid.
    void SubmitUpdate(const WorkshopItemUpdate& update, const std::string& changeNote);
    // Asks the platform to delete the item; m_itemDeleted follows. Only the owner may.
    void Delete();
    // Re-reads the item's published data (at most 60 seconds old); m_detailsReceived follows.
    void RequestDetails(PublishedFileId_t publishedFileId);
    // Finds the install folder (kept in m_details.m_pchFileName) and the ".map" file in it.
    void RefreshInstallInfo();

    // True while the platform has not answered the create request yet.
    bool IsBeingCreated() const { return m_createCall.IsActive(); }
    // How far the pending submission is; k_EItemUpdateStatusInvalid when none is pending.
    EItemUpdateStatus GetUpdateProgress(uint64& bytesProcessed, uint64& bytesTotal) const;

    bool m_needsLegalAgreement = false;  // the user must accept the Workshop agreement first
    bool m_valid = false;                // has an id, and m_details may be used
    SteamUGCDetails_t m_details{};
    std::string m_mapFilePath;  // the installed ".map" file; empty until found
    // The item's tags as last read from the platform (a query or the details' tag list).
    std::vector<std::string> m_tags;
    // The app's own text kept with the item, as a query last read it or an accepted update set it.
    std::string m_metadata;

    Event<void(SteamWorkshopItem&, int)> m_itemCreated;
    Event<void(SteamWorkshopItem&, int)> m_itemUpdated;
    Event<void(SteamWorkshopItem&, int)> m_detailsReceived;
    Event<void(SteamWorkshopItem&, int)> m_itemDeleted;

private:
    void OnCreateItemResult(CreateItemResult_t* result, bool ioFailure);
    void OnSubmitItemUpdateResult(SubmitItemUpdateResult_t* result, bool ioFailure);
    void OnRequestDetailsResult(SteamUGCRequestUGCDetailsResult_t* result, bool ioFailure);
    void OnDeleteItemResult(DeleteItemResult_t* result, bool ioFailure);

    CCallResult<SteamWorkshopItem, SteamUGCRequestUGCDetailsResult_t> m_detailsCall;
    CCallResult<SteamWorkshopItem, CreateItemResult_t> m_createCall;
    CCallResult<SteamWorkshopItem, SubmitItemUpdateResult_t> m_submitCall;
    CCallResult<SteamWorkshopItem, DeleteItemResult_t> m_deleteCall;
    UGCUpdateHandle_t m_updateHandle = k_UGCUpdateHandleInvalid;
    std::optional<std::string> m_submittedMetadata;  // of the pending update, when it sets any
};
