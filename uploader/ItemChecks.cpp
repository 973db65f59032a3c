#include "uploader/ItemChecks.h"

#include "platform/os/FileAttributes.h"
#include "platform/os/FileSize.h"

#include <functional>

namespace {
// Whether a field is checked: a given field always, a missing one when a new item needs it.
bool Needed(const std::optional<std::string>& value, bool createsItem) {
    return value.has_value() || createsItem;
}

bool Empty(const std::optional<std::string>& value) {
    return !value || value->empty();
}

struct Check {
    ItemField field;
    std::function<bool(const ItemFields&, bool createsItem)> fails;
    const char* message;
};

// Texts are taken as they are: a title of blanks is not empty. A map only has to exist here (a
// folder or special file is refused by the copy); the preview must be a regular file, since its
// size is read and the platform reads it whole.
const Check kChecks[] = {
    {ItemField::Title, [](const ItemFields& f, bool creates) { return Needed(f.title, creates) && Empty(f.title); },
     "Please enter a title for the workshop item."},
    {ItemField::Description,
     [](const ItemFields& f, bool creates) { return Needed(f.description, creates) && Empty(f.description); },
     "Please enter a description for the workshop item."},
    {ItemField::ChangeNote, [](const ItemFields& f, bool creates) { return !creates && Empty(f.changeNote); },
     "Please enter a change note for the workshop item."},
    {ItemField::Map,
     [](const ItemFields& f, bool) { return f.contentFolder && !FileAttributes::IsDirectory(*f.contentFolder); },
     "Please provide a valid content folder for the workshop item."},
    {ItemField::Map,
     [](const ItemFields& f, bool creates) {
         return !f.contentFolder && Needed(f.mapFilePath, creates) &&
                (Empty(f.mapFilePath) || !FileAttributes::Exists(*f.mapFilePath));
     },
     "Please provide a valid map file for the workshop item."},
    {ItemField::Preview,
     [](const ItemFields& f, bool creates) {
         return Needed(f.previewFilePath, creates) &&
                (Empty(f.previewFilePath) || !FileAttributes::IsRegularFile(*f.previewFilePath));
     },
     "Please provide a valid preview image file with a size that is 1 MB or under for the workshop item."},
    {ItemField::None,
     [](const ItemFields& f, bool) {
         return f.previewFilePath && FileSize::Of(*f.previewFilePath).value_or(0) > kMaxPreviewBytes;
     },
     "Preview image can't be larger than 1 MB."},
};
}  // namespace

std::optional<FieldProblem> CheckItemFields(const ItemFields& fields, bool createsItem) {
    for (const Check& check : kChecks)
        if (check.fails(fields, createsItem))
            return FieldProblem{check.field, check.message};
    return std::nullopt;
}
