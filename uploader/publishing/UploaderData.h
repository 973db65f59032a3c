// UploaderData: the uploader's data file, "BrixWorkshopUploaderData.txt" (where: UploaderDataFile).
//
// One line per item: the published file id in decimal, then the map path and the preview path,
// each in double quotes:  42 "/home/me/maps/castle.map" "/home/me/maps/castle.png"
// Inside quotes a backslash escapes the next character (\" \\ \n \r \t), so any path reads back
// exactly; files written before paths were escaped still read, with unescaped backslashes kept.
// A missing file means no entries; lines that do not start with a positive id are ignored.
// Paths are kept byte for byte, as this system writes them (a backslash is a separator on
// Windows and part of a file's name elsewhere).
#pragma once

#include "uploader/publishing/ItemPaths.h"

#include <string>

// Fills itemPaths from the data file; a missing or unreadable file adds nothing, silently.
void LoadUploaderData(ItemPathsMap& itemPaths);

// Replaces the data file with every entry, in ascending id order. The new text is written beside
// the file and renamed over it, so a failed save leaves the previous file whole; a failure is
// logged as a warning and the entries of this run are lost.
void SaveUploaderData(const ItemPathsMap& itemPaths);

// Reads the data file again and writes it back with only these entries replaced, every other
// line as the file holds it now, so two windows open at once never undo each other's entries.
// Written atomically as SaveUploaderData is. False, with problem set to the file's absolute path
// and the system's reason, when the file could not be written.
bool UpdateUploaderData(const ItemPathsMap& changed, std::string& problem);

// The path as the file remembers it: a relative path is taken from the working directory, so the
// window finds the file from wherever it runs, and written with the system's separators ("\" on
// Windows); every other byte of the path is kept as given ("C:\Maps\Zoë\map" on Windows comes
// back exactly so).
std::string RememberedPath(const std::string& path);

// Reads the text of a data file into itemPaths, line by line.
void ParseUploaderData(const std::string& text, ItemPathsMap& itemPaths);

// Reads one line of the file into itemPaths; a later line for the same id overwrites.
void ParseUploaderDataLine(const std::string& line, ItemPathsMap& itemPaths);

// The text SaveUploaderData writes for these entries.
std::string FormatUploaderData(const ItemPathsMap& itemPaths);
