// WholeFile: reading and writing a file as one block of bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The file's bytes, read through the resource file handles; empty when the file cannot be opened
// or read completely.
std::vector<char> ReadWholeFile(const std::string& path);
// The same bytes held in a string, for readers of text.
std::string ReadWholeFileText(const std::string& path);

// Replaces the file's contents with the bytes (no line-end translation). The new contents are
// written beside the file and then put in its place, so a failure leaves the old file intact.
bool WriteWholeFile(const std::string& path, const void* bytes, size_t size);
