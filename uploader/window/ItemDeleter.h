// ItemDeleter: deletes the user's Workshop items from the window, asking first.
//
// ConfirmAndDelete names the item in a Yes/No box ("Delete from Workshop") and, on Yes, asks the
// platform to delete it; OfferToDeleteEmpty does the same for the empty item a failed first
// submission left, after saying what went wrong. Once the platform has deleted the item it is
// taken out of the Workshop's list of authored items (which raises its changed event); a refusal
// (another account's item, a lost connection) is shown in a box with the platform's reason, and
// the item stays listed.
#pragma once

#include "engine/events/EventReceiver.h"

#include <memory>
#include <string>

class SteamWorkshop;
class SteamWorkshopItem;

class ItemDeleter : public EventReceiver {
public:
    explicit ItemDeleter(SteamWorkshop& workshop) : m_workshop(workshop) {}
    ~ItemDeleter();

    // True when the user said Yes (the request has then been sent).
    bool ConfirmAndDelete(const std::shared_ptr<SteamWorkshopItem>& item);
    // Shows why the first submission failed and offers to delete the empty item; true on Yes.
    bool OfferToDeleteEmpty(const std::shared_ptr<SteamWorkshopItem>& item, const std::string& failure,
                            const std::string& caption);
    bool IsDeleting() const { return m_item != nullptr; }

private:
    void Delete(const std::shared_ptr<SteamWorkshopItem>& item);
    void OnDeleted(SteamWorkshopItem& item, int result);

    SteamWorkshop& m_workshop;
    std::shared_ptr<SteamWorkshopItem> m_item;  // the item whose deletion is pending
};
