// SteamResultText: the user-facing text of each platform result code (EResult).
//
// The platform reports the outcome of every request as an EResult number, 1 meaning success.
// Error dialogs show the matching sentence from this table (see FormatSteamError). The table
// covers the values 0 to 101; any other value, including a negative one, gives "Unknown" and is
// never used to index the table.
#pragma once

// Returns the text for `result`; never null.
const char* SteamResultText(int result);
