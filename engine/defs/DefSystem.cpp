/*
 * Keeps the registry's state and its ways of filling it. Files are known by a folded absolute
 * path; top-level defs sit in an ordered case-insensitive map with an unordered index pointing
 * into its entries; every def made is tracked weakly so that teardown can undo links. Loading and
 * reloading read text through DefReader (with m_loading set during loads) and then call LinkAll,
 * which links hierarchies before it inherits key/values. A reload first marks the defs it expects
 * to see again, so those the text no longer holds can be told apart afterwards. WriteDef edits the
 * file text at a place found by DefWriter, writes it and then reloads.
 */
#include "engine/defs/DefSystem.h"

#include "engine/base/ListDirectory.h"
#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/base/Paths.h"
#include "engine/base/ResourceFolder.h"
#include "engine/base/WholeFile.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefFile.h"
#include "engine/defs/DefReader.h"
#include "engine/defs/DefWriter.h"
#include "engine/defs/StringPool.h"
#include "platform/os/FileAttributes.h"

#include <algorithm>
#include <optional>
#include <string_view>

// Off by default; read through AllowsMultipleDefsWithSameName, where it lets MakeDef run for a
// name already known and silences AddMasterDef's report.
Cvar<bool> def_allowMultipleDefsWithSameName("def_allowMultipleDefsWithSameName",
                                             "Set to true to allow multiple defs to have the same name.", 0, "", false);

namespace {

// The key under which a file is known: its absolute path (also for a file that does not exist
// yet, so that it is the same file once written), letters folded.
std::string FilePathKey(const std::string& path) {
    std::string key = MakeAbsolutePath(path);
    // Each byte is folded, so two spellings of one path that differ only in letter case
    // ("Defs/A.def", "defs/a.def") give the same key.
    for (char& ch : key) {
        ch = static_cast<char>(ci_char_traits::Fold(ch));
    }
    return key;
}

// Pre-order, the def itself first, then its whole subtree; a child of another file is still
// descended into, so nested defs of this file below it are found too.
void CollectDefsOfFile(const std::shared_ptr<Def>& def, const DefFile* file, std::vector<std::shared_ptr<Def>>& out) {
    if (def->m_file.get() == file) {
        out.push_back(def);
    }
    for (const std::shared_ptr<Def>& child : def->m_children) {
        CollectDefsOfFile(child, file, out);
    }
}

}  // namespace

DefSystem::~DefSystem() {
    // Parent links can form ownership cycles (a child inheriting from its owner); undo every link
    // first so that each def is then released on its own, without deep chains of releases.
    std::vector<std::shared_ptr<Def>> defs;
    // Defs already released have expired weak pointers and are skipped.
    for (const std::weak_ptr<Def>& made : m_madeDefs) {
        if (std::shared_ptr<Def> def = made.lock()) {
            defs.push_back(std::move(def));
        }
    }
    for (const std::shared_ptr<Def>& def : defs) {
        def->m_parent.reset();
        def->m_children.clear();
        def->m_keyValues.clear();
        // The index refers to children by raw pointer, and the children were just released by the
        // clear above, so it is reset as well.
        def->m_childIndex = DefNameIndex();
    }
}

bool DefSystem::LoadAllDefs() {
    std::string problem;
    // problem is filled by Find and only logged when no folder is found.
    const std::optional<std::string> folder = ResourceFolder::Find("def", problem);
    if (!folder) {
        LogError("%s", problem.c_str());
        return false;
    }
    LoadDefDirectory(*folder);
    return true;
}

void DefSystem::LoadDefDirectory(const std::string& directory) {
    m_loading = true;
    // Listed by absolute path, which is how the files are known anyway.
    const std::string folder = MakeAbsolutePath(directory);
    for (const ListDirectoryEntry& entry : ListDirectory(folder, LIST_RECURSIVE | LIST_NO_DIRECTORIES, "*.def")) {
        // Files already known are skipped, so loading the same folder twice reads nothing twice;
        // the empty text makes AddDefFile read the file itself.
        if (!FindDefFile(entry.path)) {
            AddDefFile(entry.path, std::string());
        }
    }
    // Linking waits until every file is read, so a parent defined in a file listed later is still
    // resolved.
    LinkAll();
    m_loading = false;
}

std::shared_ptr<DefFile> DefSystem::LoadDefFile(const std::string& path) {
    if (std::shared_ptr<DefFile> known = FindDefFile(path)) {
        return known;
    }
    // A missing file gives null and registers nothing.
    if (!FileAttributes::Exists(path)) {
        return nullptr;
    }
    m_loading = true;
    std::shared_ptr<DefFile> file = AddDefFile(path, std::string());
    LinkAll();
    m_loading = false;
    return file;
}

std::shared_ptr<DefFile> DefSystem::GetOrCreateDefFile(const std::string& path) {
    if (std::shared_ptr<DefFile> known = FindDefFile(path)) {
        return known;
    }
    if (!FileAttributes::Exists(path)) {
        // A missing file is registered with no defs, so a later write to that path finds it.
        return AddKnownFile(path);
    }
    return LoadDefFile(path);
}

std::shared_ptr<DefFile> DefSystem::AddDefFile(const std::string& path, std::string text) {
    std::shared_ptr<DefFile> file = AddKnownFile(path);
    // Empty text means the file's bytes, so a caller cannot read an empty text into a file that
    // has content.
    if (text.empty()) {
        text = ReadWholeFileText(path);
    }
    DefReader::ParseDefText(file, std::move(text), nullptr);
    return file;
}

std::shared_ptr<DefFile> DefSystem::FindDefFile(const std::string& path) const {
    const auto known = m_filesByPath.find(FilePathKey(path));
    return known == m_filesByPath.end() ? nullptr : known->second;
}

void DefSystem::AddMasterDef(const std::shared_ptr<Def>& def) {
    if (!AllowsMultipleDefsWithSameName() && FindDef(def->m_name.Str())) {
        LogError("DefSystem::AddMasterDef: Multiple master defs with the same name found '%s'.", def->m_name.Str());
    }
    // try_emplace keeps an existing key and its map node; the new def then takes the slot of any
    // earlier def of that name.
    const auto [entry, added] = m_masterDefs.try_emplace(ToCiString(def->m_name.Str()));
    entry->second = def;
    if (added) {
        // The index key views the map's own key storage, which stays put because std::map nodes
        // never move. A replaced entry already has its index entry pointing at the same slot.
        m_masterIndex.emplace(std::string_view(entry->first.data(), entry->first.size()), &entry->second);
    }
}

std::shared_ptr<Def> DefSystem::FindDef(const std::string& path) const {
    return FindDef(path, 0);
}

// The pieces are cut as Explode cuts them at "." (empty pieces dropped), without copying: a
// lookup runs for every def read and every parent resolved.
std::shared_ptr<Def> DefSystem::FindDef(const std::string& path, int flags) const {
    const std::string_view text(path);
    // Leading dots are skipped; a path made only of dots, or an empty one, finds nothing.
    size_t start = text.find_first_not_of('.');
    if (start == std::string_view::npos) {
        return nullptr;
    }
    // The last piece has no "." after it; min turns npos into the text's end. For "..A.B", start 2
    // and end 3 give "A", then start 4 and end 5 give "B".
    size_t end = std::min(text.find('.', start), text.size());
    const auto master = m_masterIndex.find(text.substr(start, end - start));
    if (master == m_masterIndex.end()) {
        return nullptr;
    }
    Def* def = master->second->get();
    while (def != nullptr && (start = text.find_first_not_of('.', end)) != std::string_view::npos) {
        end = std::min(text.find('.', start), text.size());
        // Each step looks only at the def's own children, which is why inherited children are
        // never followed.
        def = def->FindChildDef(text.substr(start, end - start), flags | FIND_NO_INHERITED);
    }
    return def != nullptr ? def->shared_from_this() : nullptr;
}

void DefSystem::LinkAll() {
    // While this is set, FindParentDef caches its answers.
    m_linking = true;
    for (const auto& [name, def] : m_masterDefs) {
        def->LinkHierarchy();
    }
    m_linking = false;
    // The cache is dropped as soon as hierarchies are linked, since defs can be added or removed
    // before the next LinkAll. Key/values are inherited only after every parent is linked.
    m_parentsWhileLinking.clear();
    for (const auto& [name, def] : m_masterDefs) {
        def->InheritKeyValues();
    }
}

std::shared_ptr<Def> DefSystem::FindParentDef(const PooledString& name) {
    if (!m_linking) {
        return FindDef(name.Str());
    }
    // Keyed by the address of the pooled text, so names that share one pooled text share one
    // entry. A null answer is cached too, so a missing parent is looked up only once per link.
    const auto [entry, added] = m_parentsWhileLinking.try_emplace(&name.Str());
    if (added) {
        entry->second = FindDef(name.Str());
    }
    return entry->second;
}

std::shared_ptr<Def> DefSystem::CreateDef(const std::string& name, const std::string& parentName,
                                          const std::string& path, const std::string& body, Def* owner) {
    if (owner != nullptr) {
        const std::shared_ptr<Def> existing = FindDef(owner->GetFullName() + "." + name, FIND_INCLUDE_REMOVED);
        // Only a child whose owner is this owner is detached, which makes room for the new def
        // under the same name.
        if (existing && existing->m_owner == owner) {
            existing->SetOwner(nullptr);
        }
    } else if (std::shared_ptr<Def> existing = FindDef(name)) {
        LogWarningLine("Trying to create top level def '%s' that already exists.", name);
        return existing;
    }
    const std::shared_ptr<DefFile> file = GetOrCreateDefFile(path);
    std::shared_ptr<Def> def = MakeDef(file, name, parentName, owner, 0);
    def->ParseBody(body, file, 0);
    LinkAll();
    // Set after linking, so the state LinkAll sees is whatever MakeDef and ParseBody left.
    def->m_state = DEF_CREATED;
    return def;
}

void DefSystem::ReloadDefFile(const std::shared_ptr<DefFile>& file) {
    std::vector<std::shared_ptr<Def>> pending;
    for (const auto& [name, def] : m_masterDefs) {
        // Every top-level tree is searched, so defs of this file nested under defs of other files
        // are collected too.
        CollectDefsOfFile(def, file.get(), pending);
    }
    ReparseAndRemoveMissing(file, ReadWholeFileText(file->m_path), nullptr, pending);
}

void DefSystem::ReloadDef(std::shared_ptr<Def> def, const std::string& path, const std::string& text) {
    const std::shared_ptr<DefFile> file = FindDefFile(path);
    if (!file) {
        return;
    }
    std::vector<std::shared_ptr<Def>> pending;
    // Only the def's own subtree is collected, so defs of the file outside it are never marked as
    // missing.
    CollectDefsOfFile(def, file.get(), pending);
    // Held while the text is read: what the text holds may take the owner out of the tree.
    const std::shared_ptr<Def> owner = def->m_owner != nullptr ? def->m_owner->shared_from_this() : nullptr;
    // The text is read under the def's owner, so its defs get the same full names and refill the
    // same nodes.
    ReparseAndRemoveMissing(file, text, owner.get(), pending);
}

void DefSystem::ReparseAndRemoveMissing(const std::shared_ptr<DefFile>& file, std::string text, Def* owner,
                                        const std::vector<std::shared_ptr<Def>>& pending) {
    for (const std::shared_ptr<Def>& def : pending) {
        // A def that the text still holds is refilled by the reader and stops being pending; those
        // still pending after linking are the ones the text dropped.
        def->m_state = DEF_RELOAD_PENDING;
    }
    DefReader::ParseDefText(file, std::move(text), owner);
    LinkAll();
    for (const std::shared_ptr<Def>& def : pending) {
        if (def->m_state == DEF_RELOAD_PENDING) {
            def->m_state = DEF_REMOVED;
        }
    }
}

bool DefSystem::WriteDef(const std::string& lookupName, const std::string& writtenName, std::string filePath,
                         const std::string& restText, Def* owner) {
    const std::shared_ptr<Def> existing =
        FindDef(owner != nullptr ? owner->GetFullName() + "." + lookupName : lookupName);
    // A def that already exists is written into its own file, whatever path was passed.
    if (existing && existing->m_file) {
        filePath = existing->m_file->m_path;
    }

    std::string text = ReadWholeFileText(filePath);
    if (text.empty()) {
        Log("DefSystem::WriteDef: Creating new def file '%s'.\n", filePath);
    }
    DefWriter::Location location;
    // Only an existing def or an owner's body needs a search; a new top-level def keeps the
    // default location and is appended.
    if (existing || owner != nullptr) {
        Parser parser(text, filePath, DefReader::kDelimiters, PARSER_PUNCTUATION);
        location = DefWriter::LocateDefText(parser, lookupName, owner);
    }

    const std::string defText = "def " + DefWriter::NameText(writtenName) + restText;
    if (location.IsFound()) {
        // Replaces the old def text from its "def" keyword through its end. For example, start 10
        // and end 40 replace 30 characters with defText.
        text.replace(static_cast<size_t>(location.start), static_cast<size_t>(location.end - location.start), defText);
    } else {
        // One tab per level of the owner chain; a def under an owner that itself has an owner gets
        // two.
        const std::string indented = std::string(static_cast<size_t>(location.depth), '\t') + defText;
        if (location.insertAt == DefWriter::kNone) {
            text += indented + "\n";
        } else {
            // The new text goes on its own line just before the owner's closing brace.
            text.insert(static_cast<size_t>(location.insertAt), "\n" + indented);
        }
    }

    // A failed write returns before any reload, so the registry keeps what it had.
    if (!WriteWholeFile(filePath, text.data(), text.size())) {
        LogError("DefSystem::WriteDef: Could not write def file '%s'.", filePath);
        return false;
    }
    // For a known file, an existing def is re-read from just its new text, while a new def needs
    // the whole file re-read. An unknown file is added from the text just written, not read back
    // from disk.
    if (const std::shared_ptr<DefFile> file = FindDefFile(filePath)) {
        if (existing) {
            ReloadDef(existing, filePath, defText);
        } else {
            ReloadDefFile(file);
        }
    } else {
        AddDefFile(filePath, std::move(text));
        LinkAll();
    }
    return true;
}

std::shared_ptr<Def> DefSystem::MakeDef(const std::shared_ptr<DefFile>& file, const std::string& name,
                                        const std::string& parentName, Def* owner, int line) {
    std::shared_ptr<Def> def(new Def());  // not make_shared: m_madeDefs must not keep the memory
    // Weak, so this list never keeps a def alive.
    m_madeDefs.push_back(def);
    if (owner == nullptr) {
        // In the map before its body is read, so that nested defs of the same name are found as
        // duplicates as they are in a def read earlier.
        def->m_name = GetPooledString(name);
        AddMasterDef(def);
    }
    // SetHeader gives a nested def its name; a top-level one needed its name earlier, for the map
    // key.
    def->SetHeader(file, name, parentName, owner, line);
    return def;
}

bool DefSystem::AllowsMultipleDefsWithSameName() const {
    return def_allowMultipleDefsWithSameName.m_value;
}

std::shared_ptr<DefFile> DefSystem::AddKnownFile(const std::string& path) {
    std::shared_ptr<DefFile> file = std::make_shared<DefFile>(*this, path);
    // m_files keeps every file added, while emplace leaves the first file of a path in
    // m_filesByPath.
    m_files.push_back(file);
    m_filesByPath.emplace(FilePathKey(file->m_path), file);
    return file;
}

DefSystem& GetDefSystem() {
    static DefSystem* system = new DefSystem();  // lives until the process ends
    return *system;
}
