// FileDescriptor.h: owns one open file (a descriptor, on Windows a handle) and closes it.
#pragma once

#include <cstdint>
#include <utility>

namespace steamlocal {

// The system's reference to an open file or folder, and the value a failed open answers with.
#ifdef _WIN32
using NativeFile = void*;  // a HANDLE
inline NativeFile NoFile() {
    return reinterpret_cast<NativeFile>(~std::uintptr_t{0});  // INVALID_HANDLE_VALUE
}
#else
using NativeFile = int;
constexpr NativeFile NoFile() {
    return -1;
}
#endif

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(NativeFile file) : m_file(file) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_file(std::exchange(other.m_file, NoFile())) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(m_file, other.m_file);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen())
            Close(m_file);
    }

    NativeFile Get() const { return m_file; }
    bool IsOpen() const { return m_file != NoFile(); }

private:
    static void Close(NativeFile file);

    NativeFile m_file = NoFile();
};

}  // namespace steamlocal
