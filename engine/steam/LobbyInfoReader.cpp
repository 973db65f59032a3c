/*
 * Splits the info text lazily on '\n' and converts each line with std::from_chars, which ignores
 * the locale and rejects leading spaces and a plus sign.
 */
#include "engine/steam/LobbyInfoReader.h"

#include <charconv>

bool LobbyInfoReader::NextLine(std::string_view& line) {
    if (m_done) {
        return false;
    }
    const size_t end = m_rest.find('\n');
    if (end == std::string_view::npos) {
        // The last value is not followed by a newline.
        line = m_rest;
        m_rest = {};
        // An empty remainder still yields one empty line before m_done stops further reads; "a\n"
        // gives "a", then "", then false.
        m_done = true;
        return true;
    }
    line = m_rest.substr(0, end);
    m_rest.remove_prefix(end + 1);
    return true;
}

template <typename T>
bool LobbyInfoReader::ReadNumber(T& value) {
    std::string_view line;
    // An empty line is rejected here, before from_chars sees it.
    if (!NextLine(line) || line.empty()) {
        return false;
    }
    T parsed{};
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), parsed);
    // Trailing characters fail, so "12 " or "12x" is rejected, and a value out of the type's range
    // fails with result_out_of_range.
    if (error != std::errc() || end != line.data() + line.size()) {
        return false;
    }
    value = parsed;
    return true;
}

bool LobbyInfoReader::Read(int& value) {
    return ReadNumber(value);
}

bool LobbyInfoReader::Read(unsigned& value) {
    return ReadNumber(value);
}

bool LobbyInfoReader::Read(uint64_t& value) {
    return ReadNumber(value);
}

bool LobbyInfoReader::Read(bool& value) {
    int number = 0;
    // Only the numbers 0 and 1 are accepted; "2" or "true" fails.
    if (!ReadNumber(number) || (number != 0 && number != 1)) {
        return false;
    }
    value = number == 1;
    return true;
}

bool LobbyInfoReader::Read(std::string& value) {
    std::string_view line;
    if (!NextLine(line)) {
        return false;
    }
    // Text values accept an empty line.
    value.assign(line);
    return true;
}
