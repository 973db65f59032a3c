// PublishOutcome: how one publication ended, with what the user is told.
#pragma once

#include "uploader/publishing/ItemChecks.h"

#include <memory>
#include <string>

class SteamWorkshopItem;

enum class PublishResult {
    Published,
    InvalidField,    // a check failed; nothing was sent
    NotCreated,      // the item's creation had failed earlier, so it cannot be updated
    CopyFailed,      // the map could not be copied into the upload folder
    PlatformFailed,  // the platform answered a request with an error
    Cancelled,       // the user cancelled while the map was copied; nothing was submitted
    StoppedWaiting,  // the user stopped waiting for the platform; the upload may still finish
};

struct PublishOutcome {
    PublishResult result = PublishResult::Published;
    ItemField field = ItemField::None;  // for InvalidField: where the user should go back to
    int platformResult = 1;             // the platform's EResult for PlatformFailed (1 = OK)
    std::string caption;                // "Verification Error", "Creation Error", ...
    std::string message;                // empty when published
    bool createdItem = false;           // the publication created the item
    // When published: "Published <title>", and whether the platform answered that the user must
    // still accept the Workshop legal agreement (the item stays hidden from others until then).
    std::string notice;
    bool needsLegalAgreement = false;
    std::shared_ptr<SteamWorkshopItem> item;
};
