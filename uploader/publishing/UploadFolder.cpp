#include "uploader/publishing/UploadFolder.h"

#include "platform/os/DirectoryHandle.h"
#include "platform/os/FileCopy.h"
#include "platform/os/TemporaryDirectory.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace {
const char* const kUploadsName = "BrixWorkshopUploader";

DirectoryHandle OpenUploads() {
    const std::string temporary = TemporaryDirectory::GetPath();
    if (temporary.empty())
        return {};
    return DirectoryHandle::Open(temporary).OpenOrCreateChild(kUploadsName);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string UploadFolder::GetPath(uint64_t publishedFileId) {
    std::string temporary = TemporaryDirectory::GetPath();
    if (temporary.empty())
        return {};
    return temporary + kUploadsName + "/" + std::to_string(publishedFileId) + "/";
}

std::string UploadFolder::PrepareWithMap(uint64_t publishedFileId, const std::string& mapPath,
                                         const FileCopyControl& control) {
    std::string folder = GetPath(publishedFileId);
    std::string name = FileNameOf(mapPath);
    if (folder.empty() || name.empty())
        return {};
    const DirectoryHandle item = OpenUploads().OpenOrCreateChild(std::to_string(publishedFileId));
    const bool ready = item.IsOpen() && item.RemoveContents();
    if (!ready || !FileCopy::CopyReplacingTarget(mapPath, folder + name, control))
        return {};
    return folder;
}

std::string UploadFolder::MoveContentAside(uint64_t publishedFileId) {
    static std::atomic<unsigned> s_moved{0};
    const DirectoryHandle uploads = OpenUploads();
    const std::string item = std::to_string(publishedFileId);
    // Unique among the windows and command lines that may share the uploads folder.
    const std::string aside = ".removing-" + item + "-" + std::to_string(getpid()) + "-" + std::to_string(++s_moved);
    if (!uploads.RenameChild(item, aside))
        return {};
    uploads.OpenOrCreateChild(item);
    return aside;
}

bool UploadFolder::RemoveAside(const std::string& name) {
    return OpenUploads().RemoveChild(name);
}

bool UploadFolder::EmptyAll() {
    const DirectoryHandle uploads = OpenUploads();
    return uploads.IsOpen() && uploads.RemoveContents();
}
