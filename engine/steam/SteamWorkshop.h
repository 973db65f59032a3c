// SteamWorkshop: the Workshop items the engine knows: the user's subscriptions and publications.
//
// Owned by the online service (constructed and destroyed with it); LoadItems runs once when the
// platform session has started. Both lists hold shared items (callers may copy the vectors or
// index into them):
// - m_subscribedItems: the items the user is subscribed to, then items of this app reported
//   installed during the run (appended as they come, without looking for duplicates).
//   m_subscribedItemsChanged fires when the list is emptied by LoadSubscribedItems, when the
//   query's items are appended, and for each install.
// - m_authoredItems: every item the user has published for this app, in title order (all pages
//   of the platform's results), then the items created in this run. m_authoredItemsChanged fires
//   once when the whole query has been appended; CreateItem appends without raising it.
// A failed query logs a warning and leaves its list as it was, without raising its changed event;
// a failed authored query raises m_authoredItemsFailed instead.
// All answers arrive inside the online service's tick.
#pragma once

#include "engine/events/Event.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "steam/steam_api.h"

#include <memory>
#include <string>
#include <vector>

class SteamWorkshop {
public:
    SteamWorkshop();
    ~SteamWorkshop();
    SteamWorkshop(const SteamWorkshop&) = delete;
    SteamWorkshop& operator=(const SteamWorkshop&) = delete;

    // LoadSubscribedItems, then LoadAuthoredItems.
    void LoadItems();
    // Empties the subscribed list and queries the details of every subscribed item.
    void LoadSubscribedItems();
    // Queries the user's published items, page after page.
    void LoadAuthoredItems();
    // Queries them again; the answer replaces m_authoredItems (items published elsewhere appear,
    // deleted ones and failed creations go), keeping the objects of items already listed and the
    // items still being created. A later call replaces an earlier one still unanswered.
    void RefreshAuthoredItems();
    // Removes the item from m_authoredItems (after it was deleted) and raises m_authoredItemsChanged.
    void ForgetAuthoredItem(const SteamWorkshopItem& item);
    // A new item of the running app, appended to m_authoredItems at once; the caller listens to
    // its m_itemCreated.
    std::shared_ptr<SteamWorkshopItem> CreateItem();

    // The running game's app id; k_uAppIdInvalid before the platform session has started.
    AppId_t GetAppId() const;
    // The web pages of the signed-in user's Workshop items for this game and of one item.
    std::string GetMyWorkshopFilesUrl() const;
    std::string GetItemPageUrl(PublishedFileId_t publishedFileId) const;

    std::vector<std::shared_ptr<SteamWorkshopItem>> m_subscribedItems;
    std::vector<std::shared_ptr<SteamWorkshopItem>> m_authoredItems;
    Event<void()> m_subscribedItemsChanged;
    Event<void()> m_authoredItemsChanged;
    // Raised with the platform's result code when a query of the authored items failed.
    Event<void(int)> m_authoredItemsFailed;

private:
    void SendAuthoredQuery(uint32 page);
    void OnSubscribedItemsQueryCompleted(SteamUGCQueryCompleted_t* result, bool ioFailure);
    void OnAuthoredItemsQueryCompleted(SteamUGCQueryCompleted_t* result, bool ioFailure);
    void OnWorkshopItemInstalled(ItemInstalled_t* installed);

    CCallback<SteamWorkshop, ItemInstalled_t> m_installedCallback;
    CCallResult<SteamWorkshop, SteamUGCQueryCompleted_t> m_subscribedQuery;
    CCallResult<SteamWorkshop, SteamUGCQueryCompleted_t> m_authoredQuery;
    UGCQueryHandle_t m_subscribedQueryHandle = k_UGCQueryHandleInvalid;
    UGCQueryHandle_t m_authoredQueryHandle = k_UGCQueryHandleInvalid;
    // The authored query in progress: the page asked for, results seen so far, items read.
    uint32 m_authoredPage = 0;
    uint32 m_authoredResultsSeen = 0;
    std::vector<std::shared_ptr<SteamWorkshopItem>> m_authoredPages;
    bool m_replaceAuthored = false;  // the query in progress is a refresh
};
