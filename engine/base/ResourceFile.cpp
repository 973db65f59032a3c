#include "engine/base/ResourceFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {
// Files served from grouped archives would carry an archive number here; this program reads
// every file from disk.
constexpr unsigned char kSourceDisk = 255;

struct ResourceFileSlot {
    unsigned char source = kSourceDisk;
    int systemHandle = -1;
    int position = 0;
};

ResourceFileSlot g_slots[kResourceFileSlotCount];

ResourceFileSlot* FindOpenSlot(int handle) {
    if (handle < 0 || handle >= kResourceFileSlotCount || g_slots[handle].systemHandle < 0) {
        return nullptr;
    }
    return &g_slots[handle];
}

// Opens without blocking (a named pipe would wait for a writer) and accepts regular files only.
int OpenRegularFile(const std::string& fileName) {
    const int descriptor = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return -1;
    }
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        errno = EISDIR;
        return -1;
    }
    return descriptor;
}
}  // namespace

int OpenResourceFile(const std::string& fileName) {
    int slot = kResourceFileSlotCount - 1;
    while (slot >= 0 && g_slots[slot].systemHandle >= 0) {
        --slot;
    }
    if (slot < 0) {
        // Callers treat -1 as a file that cannot be read, so the program goes on.
        Log("TOO MANY FILES OPEN IN FILE GROUPING SYSTEM!");
        return -1;
    }
    const int descriptor = OpenRegularFile(fileName);
    if (descriptor < 0) {
        return -1;
    }
    g_slots[slot] = ResourceFileSlot{kSourceDisk, descriptor, 0};
    return slot;
}

int ReadResourceFile(int handle, void* destination, int count) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    if (!slot || count < 0) {
        return -1;
    }
    ssize_t result;
    do {
        result = read(slot->systemHandle, destination, static_cast<size_t>(count));
    } while (result < 0 && errno == EINTR);
    return static_cast<int>(result);
}

int SeekResourceFile(int handle, int offset) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    if (!slot) {
        return -1;
    }
    const off_t position = lseek(slot->systemHandle, offset, SEEK_CUR);
    return position > INT_MAX ? -1 : static_cast<int>(position);
}

int GetResourceFileLength(int handle) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    struct stat info;
    if (!slot || fstat(slot->systemHandle, &info) != 0 || info.st_size > INT_MAX) {
        return -1;
    }
    return static_cast<int>(info.st_size);
}

void CloseResourceFile(int handle) {
    ResourceFileSlot* slot = FindOpenSlot(handle);
    if (!slot) {
        return;
    }
    close(slot->systemHandle);
    slot->systemHandle = -1;
}
