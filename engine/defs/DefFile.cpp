#include "engine/defs/DefFile.h"

#include "engine/base/Paths.h"

// Stores the display form of path and the system that made the file.
DefFile::DefFile(DefSystem& system, const std::string& path) : m_path(ResolveDisplayPath(path)), m_system(&system) {}
