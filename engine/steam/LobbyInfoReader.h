// LobbyInfoReader: reads the values of a lobby's "info" text one line at a time.
//
// The "info" text comes from another player's process through the platform, so every read is
// checked: a missing line, a number with trailing characters or out of range, or a boolean other
// than 0 or 1 makes the read fail and leaves the target untouched. Text values take the whole
// line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class LobbyInfoReader {
public:
    explicit LobbyInfoReader(std::string_view text) : m_rest(text) {}

    bool Read(int& value);
    bool Read(unsigned& value);
    bool Read(uint64_t& value);
    bool Read(bool& value);
    bool Read(std::string& value);

private:
    // The next line without its newline; false when the text is used up.
    bool NextLine(std::string_view& line);
    template <typename T>
    bool ReadNumber(T& value);

    std::string_view m_rest;
    bool m_done = false;
};
