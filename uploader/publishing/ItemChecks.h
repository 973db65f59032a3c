// ItemChecks: the checks a publication's fields pass before anything is sent to the platform.
//
// One table, run in order, stopping at the first failure; each failure names the field it is
// about (the window moves the focus there) and carries the message the user sees, which names the
// field, the limit and what was given. The window and the command line both check through here, so
// every message exists once. Everything the platform would refuse after creating an item is caught
// here, before it is created: texts over the platform's byte limits, a title of blanks, a map that
// is no readable regular file, a preview that is no PNG, JPEG or GIF of 16 bytes to 1 MiB, and
// tags the platform does not take.
#pragma once

#include "uploader/publishing/ItemFields.h"

#include <cstdint>
#include <optional>
#include <string>

enum class ItemField {
    None,  // the message is about no single field the user should go back to
    Title,
    Description,
    ChangeNote,
    Map,
    Preview,
    Tags,
};

struct FieldProblem {
    ItemField field = ItemField::None;
    std::string message;
};

// The largest and smallest preview image the platform takes, in bytes (inclusive).
constexpr uint64_t kMaxPreviewBytes = 1024 * 1024;
constexpr uint64_t kMinPreviewBytes = 16;

// The first problem of the fields, or nothing when they may be published. createsItem: the
// publication creates the item, so the fields it needs must be given.
std::optional<FieldProblem> CheckItemFields(const ItemFields& fields, bool createsItem);
