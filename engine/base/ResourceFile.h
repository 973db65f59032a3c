// ResourceFile: numbered read-only handles to whole files.
//
// Every file the engine reads whole is opened through this table of 64 process-wide slots. A
// handle is a slot number: the highest free slot is taken first (the first file opened gets 63).
// Files are opened read-only and in binary, relative names against the working directory; only
// regular files open. When all slots are in use the open is refused with a logged message.
// Handles are not shared between threads.
#pragma once

#include <string>

constexpr int kResourceFileSlotCount = 64;

// A handle number, or -1 when the file cannot be opened or no slot is free.
int OpenResourceFile(const std::string& fileName);

// Reads up to count bytes; the number read, 0 at the end of the file, -1 on a bad handle or error.
int ReadResourceFile(int handle, void* destination, int count);

// Moves the read position by offset from where it is; the new position, or -1.
int SeekResourceFile(int handle, int offset);

// The file's length in bytes, or -1 for a bad handle.
int GetResourceFileLength(int handle);

// Gives the slot back; a negative handle is ignored.
void CloseResourceFile(int handle);
