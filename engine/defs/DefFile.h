// DefFile: one definition file known to a DefSystem.
//
// Every def points to the file it was read from or created in; the file points back to the
// DefSystem that knows it, so that text read for a def reaches the right registry. Made only by
// DefSystem (AddDefFile, GetOrCreateDefFile) and shared by the defs of the file.
#pragma once

#include <string>

class DefSystem;

class DefFile {
public:
    // path: as given; m_path holds its absolute form when a file exists there.
    DefFile(DefSystem& system, const std::string& path);

    DefSystem& GetSystem() const { return *m_system; }

    std::string m_path;

private:
    DefSystem* m_system;
};
