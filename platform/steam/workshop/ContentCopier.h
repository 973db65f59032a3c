// ContentCopier.h: copies a content folder or a file, fast and without leaving the folder.
//
// A folder copy takes regular files and folders. A link (on Windows any reparse point: symbolic
// links and junctions) is followed only when it leads to a regular file inside the folder being
// copied; links leading out of it, links to folders (which could loop) and special files (pipes,
// devices, sockets) are left out and reported. The target folder must not exist; it is created
// with everything below it, and nothing is written elsewhere. Data moves as ByteCopy moves it, and
// several files are copied at once (FileCopyQueue). Progress is counted in bytes into an optional
// counter, and an optional flag cancels.
#pragma once

#include "platform/steam/workshop/ContentCopyOutcome.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace steamlocal {

class ContentFolder;
class FileCopyQueue;

class ContentCopier {
public:
    ContentCopier(std::atomic<std::uint64_t>* bytesDone = nullptr, const std::atomic<bool>* cancel = nullptr)
        : m_bytesDone(bytesDone), m_cancel(cancel) {}

    // The bytes CopyFolder would copy; nothing when the folder cannot be read.
    std::optional<std::uint64_t> MeasureFolder(const std::string& source);
    CopyOutcome CopyFolder(const std::string& source, const std::string& target);
    // Copies one regular file (a link named here is followed). The target must not exist.
    CopyOutcome CopyFile(const std::string& source, const std::string& target);
    // Why the last copy failed.
    const std::string& Error() const { return m_error; }

private:
    // Walks one folder: sums sizes into `measured`, or creates folders in `target` and hands
    // files to `copies`.
    CopyOutcome Walk(const ContentFolder& root, const ContentFolder& folder, const std::string& relative,
                     const ContentFolder* target, std::uint64_t* measured, FileCopyQueue* copies);
    CopyOutcome Fail(const std::string& what, int error);

    std::atomic<std::uint64_t>* m_bytesDone;
    const std::atomic<bool>* m_cancel;
    std::string m_error;
};

}  // namespace steamlocal
