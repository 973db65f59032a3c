// DefSystem: the registry of all definitions.
//
// At start-up LoadAllDefs reads every ".def" file under the program's "def" folder (beside the
// executable, in the installed data folder or in the working directory: see ResourceFolder);
// LinkAll then resolves each def's parent (always a full dotted path from the top level) and
// copies the inherited key/values into each def. FindDef answers lookups by dotted path such as
// "ScreenControllers.Default", without regard to letter case. At run time defs can be created,
// a file or a single def re-read, and a def's text written back into its file (WriteDef).
//
// Failures are logged and give null or false; bad definition text is reported with its file and
// line and never stops a load. Re-read defs keep their nodes (refilled in place); defs that are no
// longer in their file become DEF_REMOVED and stay in the tree, skipped by lookups below the top.
//
// GetDefSystem gives the process-wide registry, created on first use and never torn down.
// Other instances (tests, tools) tear their defs down when destroyed. Main thread only.
#pragma once

#include "engine/base/ci_string.h"
#include "engine/console/Cvar.h"
#include "engine/defs/NoCaseName.h"
#include "engine/defs/PooledString.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Def;
class DefFile;

extern Cvar<bool> def_allowMultipleDefsWithSameName;

class DefSystem {
public:
    DefSystem() = default;
    DefSystem(const DefSystem&) = delete;
    DefSystem& operator=(const DefSystem&) = delete;
    ~DefSystem();

    // LoadDefDirectory of the program's "def" folder; false, with an error logged that names the
    // places looked at, when there is none.
    bool LoadAllDefs();
    // Reads every ".def" file under directory (recursively; names beginning with "." are skipped,
    // the pattern is case-sensitive) that is not known yet, then links.
    void LoadDefDirectory(const std::string& directory);
    // A known file as it is; null for a missing file; else reads the file and links.
    std::shared_ptr<DefFile> LoadDefFile(const std::string& path);
    // A known file; for a missing file a new empty one; else LoadDefFile.
    std::shared_ptr<DefFile> GetOrCreateDefFile(const std::string& path);
    // Adds a new file and reads text into it (the file's bytes when text is empty); no linking.
    std::shared_ptr<DefFile> AddDefFile(const std::string& path, std::string text);
    // The first known file at that path (full paths compared without regard to case), or null.
    std::shared_ptr<DefFile> FindDefFile(const std::string& path) const;

    // Registers a top-level def under its name; an earlier def of that name is reported (unless
    // def_allowMultipleDefsWithSameName is set) and replaced in the map.
    void AddMasterDef(const std::shared_ptr<Def>& def);

    // The def at a dotted path ("A.B", "A..B" alike), any letter case, or null. Top-level defs are
    // found even when removed; below the top, removed defs (and defs inheriting from them) are
    // skipped unless flags hold FIND_INCLUDE_REMOVED. Inherited children are not followed.
    std::shared_ptr<Def> FindDef(const std::string& path) const;
    std::shared_ptr<Def> FindDef(const std::string& path, int flags) const;

    // Resolves parents of all top-level defs and their descendants, then inherits key/values,
    // each pass in the order of the top-level names. Defs already linked are left as they are.
    void LinkAll();

    // Creates and links a def at run time from a body text. Without an owner, an existing
    // top-level def of that name is returned unchanged with a warning; with an owner, an existing
    // child of that name is detached and replaced. The new def is DEF_CREATED.
    std::shared_ptr<Def> CreateDef(const std::string& name, const std::string& parentName, const std::string& path,
                                   const std::string& body, Def* owner);

    // Re-reads a file: its defs are refilled in place, those no longer in it become DEF_REMOVED.
    void ReloadDefFile(const std::shared_ptr<DefFile>& file);
    // Re-reads one def (and its nested defs) of a known file from text; nothing for an unknown file.
    void ReloadDef(std::shared_ptr<Def> def, const std::string& path, const std::string& text);

    // Writes one def's text into a file and updates the registry. lookupName: the def's name as
    // known (below owner when given); writtenName: the name to write; restText: what follows the
    // name (" : parent", " {\n", the body lines, the closing "}"). An existing def is written into
    // its own file in place of its old text; a new one is inserted before its owner's closing
    // brace, or appended. False, with the registry unchanged, when the file cannot be written.
    bool WriteDef(const std::string& lookupName, const std::string& writtenName, std::string filePath,
                  const std::string& restText, Def* owner);

    // Makes a def, registers it (top-level: in the master map) and gives it its header with
    // Def::SetHeader; the caller parses the body. Used by the reader and by CreateDef.
    std::shared_ptr<Def> MakeDef(const std::shared_ptr<DefFile>& file, const std::string& name,
                                 const std::string& parentName, Def* owner, int line);

    // True while LoadDefDirectory or LoadDefFile runs.
    bool IsLoading() const { return m_loading; }
    bool AllowsMultipleDefsWithSameName() const;

    const std::vector<std::shared_ptr<DefFile>>& GetFiles() const { return m_files; }
    // Ordered by name without regard to case.
    using MasterDefMap = std::map<ci_string, std::shared_ptr<Def>>;

    const MasterDefMap& GetMasterDefs() const { return m_masterDefs; }

    // FindDef for the parent a def names. While LinkAll runs nothing is added or removed, so each
    // name is looked up once and the answer serves every def that names it.
    std::shared_ptr<Def> FindParentDef(const PooledString& name);

private:
    std::shared_ptr<DefFile> AddKnownFile(const std::string& path);
    void ReparseAndRemoveMissing(const std::shared_ptr<DefFile>& file, std::string text, Def* owner,
                                 const std::vector<std::shared_ptr<Def>>& pending);

    std::vector<std::shared_ptr<DefFile>> m_files;
    // Every known file by its absolute path with letters folded: the first file of each path.
    std::unordered_map<std::string, std::shared_ptr<DefFile>> m_filesByPath;
    MasterDefMap m_masterDefs;
    // The entries of m_masterDefs by name, for lookups that do not walk the ordered map.
    std::unordered_map<std::string_view, std::shared_ptr<Def>*, NoCaseName::Hash, NoCaseName::Equal> m_masterIndex;
    bool m_loading = false;
    // The parents found during LinkAll, by the pooled text of their name.
    std::unordered_map<const std::string*, std::shared_ptr<Def>> m_parentsWhileLinking;
    bool m_linking = false;
    // Every def made here, so that destroying the system can undo the links between them.
    std::vector<std::weak_ptr<Def>> m_madeDefs;
};

// The process-wide registry, created on first use.
DefSystem& GetDefSystem();
