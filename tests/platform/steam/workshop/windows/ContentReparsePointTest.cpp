// Tests of reparse points in a content folder on Windows: junctions and symbolic links are
// followed only to a regular file inside the folder, and removing a folder removes a junction in
// it, never what the junction leads to. Where the file system makes no reparse points (Wine
// makes none), the tests are skipped and say so.
#include "platform/steam/workshop/ContentCopier.h"
#include "platform/steam/workshop/FileTree.h"
#include "tests/support/ScratchDirectory.h"

#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layout FSCTL_SET_REPARSE_POINT takes for a junction (the driver kit's REPARSE_DATA_BUFFER).
struct MountPointReparseBuffer {
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD substituteNameOffset;
    WORD substituteNameLength;
    WORD printNameOffset;
    WORD printNameLength;
    WCHAR pathBuffer[MAX_PATH * 2];
};

std::wstring WindowsPath(const std::string& path) {
    std::wstring wide = fs::absolute(fs::path(path)).wstring();
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

class ContentReparsePointTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Removed here, as it must be: a removal that follows the loop junction would not end.
        std::string error;
        EXPECT_TRUE(steamlocal::FileTree::Remove(m_scratch.Path("content"), error)) << error;
    }

    std::string Path(const std::string& name) const { return m_scratch.Path(name); }

    std::string Write(const std::string& name, std::size_t size) const {
        fs::create_directories(fs::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << std::string(size, 'x');
        return Path(name);
    }

    // Makes `link` a junction to the folder `target`; false where the file system cannot.
    bool MakeJunction(const std::string& link, const std::string& target) const {
        const std::wstring linkPath = WindowsPath(Path(link));
        const std::wstring substitute = L"\\??\\" + WindowsPath(Path(target));
        const std::wstring print = WindowsPath(Path(target));
        if (!CreateDirectoryW(linkPath.c_str(), nullptr))
            return false;
        HANDLE handle = CreateFileW(linkPath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        MountPointReparseBuffer buffer{};
        buffer.tag = IO_REPARSE_TAG_MOUNT_POINT;
        buffer.substituteNameLength = static_cast<WORD>(substitute.size() * sizeof(WCHAR));
        buffer.printNameOffset = static_cast<WORD>((substitute.size() + 1) * sizeof(WCHAR));
        buffer.printNameLength = static_cast<WORD>(print.size() * sizeof(WCHAR));
        std::memcpy(buffer.pathBuffer, substitute.c_str(), (substitute.size() + 1) * sizeof(WCHAR));
        std::memcpy(buffer.pathBuffer + substitute.size() + 1, print.c_str(), (print.size() + 1) * sizeof(WCHAR));
        buffer.dataLength =
            static_cast<WORD>(4 * sizeof(WORD) + (substitute.size() + print.size() + 2) * sizeof(WCHAR));
        DWORD returned = 0;
        const bool made =
            handle != INVALID_HANDLE_VALUE && DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, &buffer,
                                                              8 + buffer.dataLength, nullptr, 0, &returned, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!made)
            RemoveDirectoryW(linkPath.c_str());
        return made && IsReparsePoint(Path(link));
    }

    // Makes `link` a symbolic link to `target` (as written); false where the system refuses (an
    // account without the right to make links, outside developer mode) or makes none.
    bool MakeSymbolicLink(const std::string& link, const std::wstring& target, bool toFolder) const {
        const DWORD flags =
            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
        return CreateSymbolicLinkW(WindowsPath(Path(link)).c_str(), target.c_str(), flags) &&
               IsReparsePoint(Path(link));
    }

    static bool IsReparsePoint(const std::string& path) {
        const DWORD attributes = GetFileAttributesW(WindowsPath(path).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    // The names below the copy, each of which must be a plain file or folder.
    std::vector<std::string> CopiedNames(const std::string& copy) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(Path(copy))) {
            names.push_back(entry.path().filename().string());
            EXPECT_FALSE(IsReparsePoint(entry.path().string())) << entry.path();
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDirectory m_scratch;
};

TEST_F(ContentReparsePointTest, JunctionsInTheContentFolderAreLeftOut) {
    Write("content/level.map", 100);
    Write("outside/secret.txt", 50);
    if (!MakeJunction("content/loop", "content") || !MakeJunction("content/out", "outside"))
        GTEST_SKIP() << "this file system makes no junctions";

    steamlocal::ContentCopier copier;
    EXPECT_EQ(copier.MeasureFolder(Path("content")), 100u);
    ASSERT_EQ(copier.CopyFolder(Path("content"), Path("copy")), steamlocal::CopyOutcome::Copied) << copier.Error();
    EXPECT_EQ(CopiedNames("copy"), (std::vector<std::string>{"level.map"}));
}

TEST_F(ContentReparsePointTest, SymbolicLinksAreFollowedOnlyToFilesInsideTheFolder) {
    Write("content/level.map", 100);
    Write("outside-secret.txt", 50);
    if (!MakeSymbolicLink("content/alias.map", L"level.map", false))
        GTEST_SKIP() << "this account or file system makes no symbolic links";
    ASSERT_TRUE(MakeSymbolicLink("content/escape", WindowsPath(Path("outside-secret.txt")), false));
    ASSERT_TRUE(MakeSymbolicLink("content/relative-escape", L"..\\outside-secret.txt", false));
    ASSERT_TRUE(MakeSymbolicLink("content/loop", WindowsPath(Path("content")), true));

    steamlocal::ContentCopier copier;
    EXPECT_EQ(copier.MeasureFolder(Path("content")), 200u);
    ASSERT_EQ(copier.CopyFolder(Path("content"), Path("copy")), steamlocal::CopyOutcome::Copied) << copier.Error();
    EXPECT_EQ(CopiedNames("copy"), (std::vector<std::string>{"alias.map", "level.map"}));
}

TEST_F(ContentReparsePointTest, RemovingAFolderRemovesAJunctionInItButNotWhatItLeadsTo) {
    const std::string kept = Write("outside/kept.txt", 10);
    Write("content/sub/file.txt", 10);
    if (!MakeJunction("content/sub/out", "outside"))
        GTEST_SKIP() << "this file system makes no junctions";

    std::string error;
    EXPECT_TRUE(steamlocal::FileTree::Remove(Path("content"), error)) << error;
    EXPECT_FALSE(steamlocal::FileTree::Examine(Path("content"), steamlocal::FileTree::Links::Keep));
    EXPECT_TRUE(fs::exists(kept));
}

}  // namespace
