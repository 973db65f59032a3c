/*
 * Asks the user first, then sends a platform deletion for one Workshop item and waits for its
 * result. Only one deletion runs at a time: m_item holds the pending item from Delete until
 * OnDeleted, and both public entry points refuse while it is set. OnDeleted either shows the
 * platform's error or removes the item from the Workshop's authored list.
 */
#include "uploader/window/ItemDeleter.h"

#include "engine/steam/FormatSteamError.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/os/MessageBox.h"

namespace {
// The one result code OnDeleted treats as success; any other is reported with FormatSteamError.
constexpr int kResultOk = 1;
const char* const kCaption = "Delete from Workshop";

std::string NameOf(const SteamWorkshopItem& item) {
    std::string title = item.m_details.m_rgchTitle;
    std::string id = std::to_string(item.m_details.m_nPublishedFileId);
    // With title "Castle" and id 42 this gives "\"Castle\" (42)"; with an empty title it gives
    // "the untitled item 42".
    return title.empty() ? "the untitled item " + id : "\"" + title + "\" (" + id + ")";
}
}  // namespace

// Disconnects a deletion still pending, so a result arriving after this object is gone is not
// delivered to it.
ItemDeleter::~ItemDeleter() {
    if (m_item)
        m_item->m_itemDeleted.Disconnect(this, MakeDelegate<&ItemDeleter::OnDeleted>(this));
}

bool ItemDeleter::ConfirmAndDelete(const std::shared_ptr<SteamWorkshopItem>& item) {
    // Refuses a null or invalid item, and any item while another deletion is pending; no box is
    // shown then.
    if (!item || !item->m_valid || m_item)
        return false;
    std::string question = "Delete " + NameOf(*item) +
                           " from the Workshop? Its page, versions and subscriptions are removed for everyone; "
                           "this cannot be undone.";
    if (MessageBox::Show(question, kCaption, MessageBoxButtons::YesNo) != MessageBoxResult::Yes)
        return false;
    Delete(item);
    return true;
}

bool ItemDeleter::OfferToDeleteEmpty(const std::shared_ptr<SteamWorkshopItem>& item, const std::string& failure,
                                     const std::string& caption) {
    if (!item || !item->m_valid || m_item)
        return false;
    std::string question =
        failure + "\n\nThe Workshop now holds an empty item " + NameOf(*item) + " that this upload created. Delete it?";
    if (MessageBox::Show(question, caption, MessageBoxButtons::YesNo) != MessageBoxResult::Yes)
        return false;
    Delete(item);
    return true;
}

void ItemDeleter::Delete(const std::shared_ptr<SteamWorkshopItem>& item) {
    m_item = item;
    // Connects before calling Delete, so a result raised during the call is still caught.
    item->m_itemDeleted.Connect(this, MakeDelegate<&ItemDeleter::OnDeleted>(this));
    item->Delete();
}

void ItemDeleter::OnDeleted(SteamWorkshopItem& item, int result) {
    item.m_itemDeleted.Disconnect(this, MakeDelegate<&ItemDeleter::OnDeleted>(this));
    // Moving the item out clears m_item before the error box can block, so IsDeleting is already
    // false. The local copy keeps the item alive until this handler returns.
    std::shared_ptr<SteamWorkshopItem> deleted = std::move(m_item);
    if (result != kResultOk) {
        MessageBox::Show(FormatSteamError("Failed to delete " + NameOf(item) + ".", result), "Delete Error");
        return;
    }
    m_workshop.ForgetAuthoredItem(item);
}
