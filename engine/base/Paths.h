// Paths: the working directory, absolute paths and directory creation.
//
// Paths use "/"; a backslash, as written in files made on Windows, is read as "/".
#pragma once

#include <string>

// The process's current directory followed by "/"; just "/" when it cannot be read.
std::string GetWorkingDirectory();

// Every backslash becomes "/", and a run of consecutive slashes becomes one.
std::string NormalizePathSeparators(const std::string& path);

// The working directory followed by the path, normalized; an absolute path is only normalized.
std::string MakeAbsolutePath(const std::string& relativePath);

// MakeAbsolutePath of the name when a file or directory exists there, else the name unchanged.
std::string ResolveDisplayPath(const std::string& name);

// Creates every missing directory of the path (each component is taken as a directory); true
// when all of them exist afterwards. On failure the directories made before it stay.
bool MakeDirectoryStructure(const std::string& path);
