#include "engine/base/ResourceFile.h"

#include "engine/base/Log.h"
#include "platform/os/ReadOnlyFile.h"

#include <climits>
#include <cstdint>

namespace {
// Files served from grouped archives would carry an archive number here; this program reads
// every file from disk.
constexpr unsigned char kSourceDisk = 255;

struct ResourceFileSlot {
    unsigned char source = kSourceDisk;
    ReadOnlyFile file;
    int position = 0;
};

ResourceFileSlot g_slots[kResourceFileSlotCount];

ResourceFileSlot* FindOpenSlot(int handle) {
    if (handle < 0 || handle >= kResourceFileSlotCount || !g_slots[handle].file.IsOpen()) {
        return nullptr;
    }
    return &g_slots[handle];
}

// A value of the file's size or position as a handle's caller sees it: -1 beyond int.
int ToInt(int64_t value) {
    return value < 0 || value > INT_MAX ? -1 : static_cast<int>(value);
}
}  // namespace

int OpenResourceFile(const std::string& fileName) {
    int slot = kResourceFileSlotCount - 1;
    while (slot >= 0 && g_slots[slot].file.IsOpen()) {
        --slot;
    }
    if (slot < 0) {
        // Callers treat -1 as a file that cannot be read, so the program goes on.
        Log("TOO MANY FILES OPEN IN FILE GROUPING SYSTEM!");
        return -1;
    }
    if (!g_slots[slot].file.Open(fileName)) {
        return -1;
    }
    g_slots[slot].source = kSourceDisk;
    g_slots[slot].position = 0;
    return slot;
}

int ReadResourceFile(int handle, void* destination, int count) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    if (!slot || count < 0) {
        return -1;
    }
    return static_cast<int>(slot->file.Read(destination, static_cast<size_t>(count)));
}

int SeekResourceFile(int handle, int offset) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    return slot ? ToInt(slot->file.Skip(offset)) : -1;
}

int GetResourceFileLength(int handle) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    return slot ? ToInt(slot->file.GetLength()) : -1;
}

void CloseResourceFile(int handle) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    if (slot) {
        slot->file.Close();
    }
}
