// RepositoryPath: where a test finds the repository's own files (xrc/, def/, test layouts).
//
// Tests run in an empty working directory of their own, never in the repository, so they reach
// its files through TESSEL_SOURCE_DIR, which ctest sets for every test; a test program started
// by hand without it looks in the working directory.
#pragma once

#include <string>

// The absolute path of a file or folder given relative to the repository root ("" for the root).
std::string RepositoryPath(const std::string& relative = "");
