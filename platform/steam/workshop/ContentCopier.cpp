// ContentCopier.cpp: a walk over open folders (ContentFolder), so no path is looked up twice.
#include "platform/steam/workshop/ContentCopier.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/workshop/ByteCopy.h"
#include "platform/steam/workshop/ContentFolder.h"
#include "platform/steam/workshop/FileCopyQueue.h"
#include "platform/steam/workshop/FileTree.h"
#include "platform/steam/workshop/SystemError.h"

namespace steamlocal {

namespace {

std::string Join(const std::string& relative, const std::string& name) {
    // Builds root-relative paths with "/": ("", "a") gives "a", and ("a", "b") gives "a/b".
    return relative.empty() ? name : relative + "/" + name;
}

}  // namespace

std::optional<std::uint64_t> ContentCopier::MeasureFolder(const std::string& source) {
    const ContentFolder root = ContentFolder::Open(source);
    if (!root.IsOpen())
        return std::nullopt;
    std::uint64_t bytes = 0;
    // With no target and no queue, Walk only sums sizes; the root is passed as the folder to walk
    // and as the place links are resolved against.
    if (Walk(root, root, std::string(), nullptr, &bytes, nullptr) != CopyOutcome::Copied)
        return std::nullopt;
    return bytes;
}

CopyOutcome ContentCopier::CopyFolder(const std::string& source, const std::string& target) {
    // A link named as the source is followed, so a link to a folder is accepted as that folder.
    const std::optional<FileTree::Entry> found = FileTree::Examine(source, FileTree::Links::Follow);
    if (!found) {
        Fail("cannot find " + source, SystemError::Last());
        return CopyOutcome::SourceMissing;
    }
    if (found->kind != FileTree::Kind::Folder) {
        m_error = source + " is not a folder";
        return CopyOutcome::SourceWrongKind;
    }
    const ContentFolder root = ContentFolder::Open(source);
    if (!root.IsOpen())
        return Fail("cannot open " + source, SystemError::Last());
    const ContentFolder targetRoot = ContentFolder::Create(target);
    if (!targetRoot.IsOpen())
        return Fail("cannot create " + target, SystemError::Last());
    FileCopyQueue copies(m_bytesDone, m_cancel);
    const CopyOutcome walked = Walk(root, root, std::string(), &targetRoot, nullptr, &copies);
    // Finish runs even after a failed walk so the copier threads are joined; a walk failure wins
    // over a queue failure, whose message goes into m_error only when the walk itself succeeded.
    const CopyOutcome copied = copies.Finish();
    if (walked != CopyOutcome::Copied)
        return walked;
    if (copied != CopyOutcome::Copied)
        m_error = copies.Error();
    return copied;
}

CopyOutcome ContentCopier::CopyFile(const std::string& source, const std::string& target) {
    ContentFile input = ContentFolder::OpenToRead(source);
    // Closed with kind File means the open itself failed; any other kind names what was found
    // instead of a regular file.
    if (!input.descriptor.IsOpen() && input.kind == ContentEntry::Kind::File) {
        const int error = SystemError::Last();
        Fail("cannot open " + source, error);
        // A missing source is told apart from other failures so the caller gets SourceMissing
        // rather than Failed.
        return SystemError::IsMissing(error) ? CopyOutcome::SourceMissing : CopyOutcome::Failed;
    }
    if (!input.descriptor.IsOpen()) {
        m_error = source + " is not a regular file";
        return CopyOutcome::SourceWrongKind;
    }
    const FileDescriptor output = ContentFolder::CreateToWrite(target);
    if (!output.IsOpen())
        return Fail("cannot create " + target, SystemError::Last());
    int error = 0;
    const CopyOutcome outcome = ByteCopy::Copy(input.descriptor, output, m_bytesDone, m_cancel, error);
    // Cancelled returns without touching m_error.
    if (outcome == CopyOutcome::Failed || outcome == CopyOutcome::DiskFull)
        Fail("copying " + source + " failed", error);
    return outcome;
}

CopyOutcome ContentCopier::Walk(const ContentFolder& root, const ContentFolder& folder, const std::string& relative,
                                const ContentFolder* target, std::uint64_t* measured, FileCopyQueue* copies) {
    std::vector<ContentEntry> entries;
    std::string failedName;
    if (const int error = folder.List(entries, failedName); error != 0)
        return Fail(failedName.empty() ? "cannot list " + relative : "cannot examine " + Join(relative, failedName),
                    error);
    for (const ContentEntry& entry : entries) {
        // Cancellation is checked before each entry, so the walk stops within one entry of the
        // flag being set.
        if (m_cancel != nullptr && m_cancel->load())
            return CopyOutcome::Cancelled;
        const std::string path = Join(relative, entry.name);

        if (entry.kind == ContentEntry::Kind::Folder) {
            // The subfolder is opened through its parent by name, so a link put in its place is
            // not followed.
            const ContentFolder subfolder = folder.OpenFolder(entry.name);
            if (!subfolder.IsOpen())
                return Fail("cannot open " + path, SystemError::Last());
            ContentFolder subtarget;
            // When measuring, no folder is created and subtarget stays closed; target is only used
            // when copies is set.
            if (copies != nullptr) {
                subtarget = target->CreateFolder(entry.name);
                if (!subtarget.IsOpen())
                    return Fail("cannot create folder " + path, SystemError::Last());
            }
            const CopyOutcome outcome = Walk(root, subfolder, path, &subtarget, measured, copies);
            if (outcome != CopyOutcome::Copied)
                return outcome;
            continue;
        }
        if (entry.kind == ContentEntry::Kind::Other) {
            if (copies != nullptr)
                ReportLine("left out " + path + ": not a regular file or folder");
            continue;
        }

        // A file is opened to be measured as well, so the sizes summed are those of what is copied.
        ContentFile source;
        // Only entries listed as files are opened here. A file swapped for a link since listing
        // comes back with kind Link, stays closed and falls through to OpenLinkedFile like a
        // listed link.
        if (entry.kind == ContentEntry::Kind::File) {
            source = folder.OpenChildFile(entry.name);
            if (!source.descriptor.IsOpen() && source.kind == ContentEntry::Kind::File)
                return Fail("cannot open " + path, SystemError::Last());
            if (source.kind == ContentEntry::Kind::Other) {
                if (copies != nullptr)
                    ReportLine("left out " + path + ": not a regular file or folder");
                continue;
            }
        }
        if (!source.descriptor.IsOpen()) {
            source = root.OpenLinkedFile(path);
            if (!source.descriptor.IsOpen()) {
                if (copies != nullptr)
                    ReportLine("left out " + path + ": a link that does not lead to a file inside the content folder");
                continue;
            }
        }

        // The measured size comes from the opened file, not the listing.
        if (measured != nullptr) {
            *measured += source.size;
            continue;
        }
        // The source descriptor is passed so the new file takes the source's owner permissions.
        FileDescriptor output = target->CreateChildFile(entry.name, source.descriptor);
        if (!output.IsOpen())
            return Fail("cannot create " + path, SystemError::Last());
        // Both descriptors move into the queue, whose threads copy the bytes; the walk goes on
        // without waiting for them.
        if (!copies->Add(std::move(source.descriptor), std::move(output), path))
            return CopyOutcome::Copied;  // the queue holds the failure; Finish reports it
    }
    return CopyOutcome::Copied;
}

CopyOutcome ContentCopier::Fail(const std::string& what, int error) {
    m_error = what + ": " + SystemError::Describe(error);
    // A disk-full code gives DiskFull, so callers can tell it apart from other failures.
    return SystemError::IsDiskFull(error) ? CopyOutcome::DiskFull : CopyOutcome::Failed;
}

}  // namespace steamlocal
