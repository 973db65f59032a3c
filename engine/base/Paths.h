// Paths: the working directory, absolute paths, folders of files and directory creation.
//
// Two ways of writing a path are understood, each system having its own (NativePathStyle):
// - PathStyle::Posix: "/" separates; a path is absolute when it begins with "/". A backslash is
//   an ordinary character of a name.
// - PathStyle::Windows: "\" and "/" both separate; a path is absolute when it begins with a
//   separator (the root of the current drive, a "\\server\share" share, or a "\\?\" path) or
//   with a drive letter and a separator ("C:\", "c:/"). "C:name" is relative to drive C's own
//   current folder.
// Text is UTF-8 and kept byte for byte: only separators are looked at, so names with spaces,
// non-ASCII letters or any length pass through unchanged.
//
// The engine's own paths (definition files, layouts) are put in normal form, with "/", before they
// are compared; a backslash, as written in files made on Windows, is read as "/" on every system.
// A path the user gave is joined and kept as written (JoinPath), never normalized.
#pragma once

#include <string>

enum class PathStyle {
    Posix,
    Windows,
};

// The style of the system the program runs on.
PathStyle NativePathStyle();

// True for "/" and, in the Windows style, "\".
bool IsPathSeparator(char ch, PathStyle style = NativePathStyle());

// The separator the style writes where it adds one: "/", or "\" in the Windows style.
char PreferredPathSeparator(PathStyle style = NativePathStyle());

// True when the path names the same place whatever the working directory (see above).
bool IsAbsolutePath(const std::string& path, PathStyle style = NativePathStyle());

// The path taken from the folder: an absolute path as it is; otherwise the folder, a separator
// when the folder does not end with one, and the path (just the path when the folder is empty).
// Windows style: "C:name" joins a folder on drive C and is kept as it is beside any other folder.
// Neither text is otherwise changed.
std::string JoinPath(const std::string& folder, const std::string& path, PathStyle style = NativePathStyle());

// The folder part of a file's path, with its last separator ("maps/" of "maps/a.map"); the root
// itself for a root ("/", "C:\", "\\server\share\"); "C:" for "C:a.map"; empty for a bare name.
std::string FolderOfPath(const std::string& path, PathStyle style = NativePathStyle());

// What follows the folder part: the name of the file ("a.map" of "maps/a.map"); empty when the
// path ends with a separator.
std::string FileNameOfPath(const std::string& path, PathStyle style = NativePathStyle());

// The path with each separator written as the style writes it: in the Windows style every "/"
// becomes "\"; in the POSIX style the path is returned as it is. Not for a "\\?\" path, whose
// "/" is part of a name.
std::string WithPreferredSeparators(const std::string& path, PathStyle style = NativePathStyle());

// The process's current directory followed by a separator, with the system's own separators
// ("\" on Windows); just "/" when it cannot be read.
std::string GetWorkingDirectory();

// Every backslash becomes "/" (in both styles), and a run of consecutive slashes becomes one.
// Windows style: the leading pair of a "\\server\share" path stays a pair, and a "\\?\" path,
// which the system takes literally, is returned unchanged.
std::string NormalizePathSeparators(const std::string& path, PathStyle style = NativePathStyle());

// The working directory joined with the path, normalized; an absolute path is only normalized.
std::string MakeAbsolutePath(const std::string& relativePath);

// MakeAbsolutePath of the name when a file or directory exists there, else the name unchanged.
std::string ResolveDisplayPath(const std::string& name);

// Creates every missing directory of the path below its root (each component is taken as a
// directory); true when all of them exist afterwards. On failure the directories made before it
// stay.
bool MakeDirectoryStructure(const std::string& path);
