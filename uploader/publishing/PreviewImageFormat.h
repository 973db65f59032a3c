// PreviewImageFormat: which picture format a file holds, judged by its first bytes.
//
// The platform takes PNG, JPEG and GIF previews only. A file's name says nothing about what it
// holds, so the format is read from its signature; a file that cannot be opened as a regular file
// is no image.
#pragma once

#include <string>

enum class ImageFormat {
    None,  // not one of the formats below, missing, unreadable or not a regular file
    Png,
    Jpeg,
    Gif,
};

// The format of the file at path; never waits on a named pipe.
ImageFormat SniffImageFormat(const std::string& path);
