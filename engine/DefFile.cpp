/*
 * Keeps the display form of the path and the system that reads it.
 */
#include "engine/DefFile.h"

#include "engine/Paths.h"

DefFile::DefFile(DefSystem& system, const std::string& path) : m_path(ResolveDisplayPath(path)), m_system(&system) {}
