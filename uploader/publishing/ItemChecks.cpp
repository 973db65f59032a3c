/*
 * Checks a publication's fields before anything is sent, by running a fixed table of per-field
 * checks in order and returning the first failure with the field it concerns. Each check gets the
 * fields and whether the publication creates the item. A field that is given is always checked. A
 * missing one is checked only when a new item is made, and the change note only on an update. The
 * map and preview checks look at the file system: existence, kind of file, readability, size and
 * image format.
 */
#include "uploader/publishing/ItemChecks.h"

#include "engine/steam/WorkshopItemUpdate.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/FileSize.h"
#include "platform/os/ReadOnlyFile.h"
#include "uploader/publishing/ItemTags.h"
#include "uploader/publishing/PreviewImageFormat.h"

#include <functional>

namespace {
using Problem = std::optional<std::string>;

// Whether a field is checked: a given field always, a missing one when a new item needs it.
bool Needed(const std::optional<std::string>& value, bool createsItem) {
    // Example: a missing title on an update is not checked; a missing title on a creation is
    // checked, and then fails as empty.
    return value.has_value() || createsItem;
}

bool Empty(const std::optional<std::string>& value) {
    // A missing value and an empty string count alike.
    return !value || value->empty();
}

bool OnlyBlanks(const std::string& text) {
    // An empty string also counts as only blanks, since no character is found and npos comes back.
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// "Title: 130 bytes, the Workshop takes at most 128 bytes of UTF-8 text. ..."
Problem TooLong(const std::optional<std::string>& text, size_t limit, const char* field) {
    // Sizes are counted in bytes, not characters, and the limit is inclusive: with a limit of 128,
    // a 128-byte title passes and a 129-byte one fails. A missing text never fails here.
    if (!text || text->size() <= limit)
        return std::nullopt;
    return std::string(field) + " is " + std::to_string(text->size()) + " bytes long; the Workshop takes at most " +
           std::to_string(limit) + " bytes (UTF-8: accented letters take 2 bytes, most Asian characters 3). " +
           "Please shorten it.";
}

Problem MapProblem(const ItemFields& f, bool creates) {
    // A given content folder replaces the map, so the map path is not looked at; the folder only
    // has to be a directory.
    if (f.contentFolder)
        return FileAttributes::IsDirectory(*f.contentFolder)
                   ? Problem()
                   : Problem("Please provide a valid content folder for the workshop item.");
    if (!Needed(f.mapFilePath, creates))
        return std::nullopt;
    // Empty is tested first, so the path is read only when a value is present. The order then goes
    // from existence to kind of file to readability, and each step has its own message.
    if (Empty(f.mapFilePath) || !FileAttributes::Exists(*f.mapFilePath))
        return "Please provide a valid map file for the workshop item.";
    if (!FileAttributes::IsRegularFile(*f.mapFilePath))
        return "Map file: \"" + *f.mapFilePath + "\" is not a file (it is a folder or a special file). " +
               "Please choose the map file itself.";
    // Opening the file is only a test that it can be read; the file is closed again when it goes
    // out of scope.
    ReadOnlyFile file;
    if (!file.Open(*f.mapFilePath))
        return "Map file: \"" + *f.mapFilePath + "\" cannot be read. Please check its permissions.";
    return std::nullopt;
}

Problem PreviewProblem(const ItemFields& f, bool creates) {
    if (!Needed(f.previewFilePath, creates))
        return std::nullopt;
    if (Empty(f.previewFilePath) || !FileAttributes::IsRegularFile(*f.previewFilePath))
        return "Please provide a valid preview image file with a size that is 1 MB or under for the workshop item.";
    // A size that cannot be read counts as 0, so it fails the minimum below. Example: 1048577
    // bytes fails the maximum, 15 bytes fails the minimum, and 16 bytes goes on to the format
    // test.
    uint64_t size = FileSize::Of(*f.previewFilePath).value_or(0);
    if (size > kMaxPreviewBytes)
        return "Preview image: the file is " + std::to_string(size) + " bytes; the Workshop takes at most " +
               std::to_string(kMaxPreviewBytes) + " bytes (1 MB). Please choose a smaller image.";
    if (size < kMinPreviewBytes)
        return "Preview image: the file is " + std::to_string(size) + " bytes; an image has at least " +
               std::to_string(kMinPreviewBytes) + " bytes. Please choose a PNG, JPEG or GIF picture.";
    if (SniffImageFormat(*f.previewFilePath) == ImageFormat::None)
        return "Preview image: \"" + *f.previewFilePath + "\" is not a PNG, JPEG or GIF picture, the only " +
               "formats the Workshop takes. Please choose one of those.";
    return std::nullopt;
}

struct Check {
    ItemField field;
    std::function<Problem(const ItemFields&, bool createsItem)> problem;
};

// The order of this table decides which problem is reported when several exist: title,
// description, change note, tags, map, then preview.
const Check kChecks[] = {
    {ItemField::Title,
     [](const ItemFields& f, bool creates) {
         if (Needed(f.title, creates) && (Empty(f.title) || OnlyBlanks(*f.title)))
             return Problem("Please enter a title for the workshop item.");
         return TooLong(f.title, kMaxItemTitleBytes, "Title");
     }},
    {ItemField::Description,
     [](const ItemFields& f, bool creates) {
         if (Needed(f.description, creates) && Empty(f.description))
             return Problem("Please enter a description for the workshop item.");
         return TooLong(f.description, kMaxItemDescriptionBytes, "Description");
     }},
    {ItemField::ChangeNote,
     [](const ItemFields& f, bool creates) {
         // A creation may omit the note, because the publisher then uses "Initial creation
         // update."; an update must give one.
         if (!creates && Empty(f.changeNote))
             return Problem("Please enter a change note for the workshop item.");
         return TooLong(f.changeNote, kMaxItemDescriptionBytes, "Change note");
     }},
    {ItemField::Tags,
     [](const ItemFields& f, bool) {
         // Tags are checked only when given; absent tags leave the item's tags as they are.
         return f.tags ? TagProblem(ParseTags(*f.tags)) : Problem();
     }},
    {ItemField::Map, MapProblem},
    {ItemField::Preview, PreviewProblem},
};
}  // namespace

std::optional<FieldProblem> CheckItemFields(const ItemFields& fields, bool createsItem) {
    // Stops at the first check that returns a message, and pairs that message with the field of
    // its table row.
    for (const Check& check : kChecks)
        if (Problem message = check.problem(fields, createsItem))
            return FieldProblem{check.field, *message};
    return std::nullopt;
}
