/*
 * Tells PNG, JPEG and GIF files apart by matching their first bytes against each format's fixed
 * signature.
 */
#include "uploader/publishing/PreviewImageFormat.h"

#include "platform/os/ReadOnlyFile.h"

#include <cstring>

namespace {
// A read shorter than the signature, or a negative count, never matches, so stale zero bytes in
// the buffer are never compared.
bool StartsWith(const unsigned char* bytes, int64_t count, const char* signature, size_t length) {
    return count >= static_cast<int64_t>(length) && std::memcmp(bytes, signature, length) == 0;
}
}  // namespace

ImageFormat SniffImageFormat(const std::string& path) {
    ReadOnlyFile file;
    if (!file.Open(path))
        return ImageFormat::None;
    unsigned char start[8] = {};
    // A file shorter than 8 bytes can still be JPEG or GIF, whose signatures are shorter.
    int64_t count = file.Read(start, sizeof start);
    if (StartsWith(start, count, "\x89PNG\r\n\x1a\n", 8))
        return ImageFormat::Png;
    if (StartsWith(start, count, "\xff\xd8\xff", 3))
        return ImageFormat::Jpeg;
    if (StartsWith(start, count, "GIF87a", 6) || StartsWith(start, count, "GIF89a", 6))
        return ImageFormat::Gif;
    return ImageFormat::None;
}
