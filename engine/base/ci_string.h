// ci_string: a string whose comparisons ignore the letter case of ASCII letters.
//
// Command, console-variable, definition and port names are ci_string, so lookups by name and
// the order of maps keyed by name ignore case ("CVAR.SET" finds "cvar.Set"). Only ASCII letters
// are folded: the order of a name map must never change while the map lives, and the C library's
// toupper would follow the process locale, which the toolkit changes after start-up. Other bytes
// compare by their unsigned value, as in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ci_char_traits : std::char_traits<char> {
    static constexpr unsigned char Fold(char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
    }

    static constexpr bool eq(char a, char b) { return Fold(a) == Fold(b); }
    static constexpr bool lt(char a, char b) { return Fold(a) < Fold(b); }

    static constexpr int compare(const char* a, const char* b, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Fold(a[i]) != Fold(b[i])) {
                return Fold(a[i]) < Fold(b[i]) ? -1 : 1;
            }
        }
        return 0;
    }

    static constexpr const char* find(const char* text, std::size_t count, char c) {
        for (std::size_t i = 0; i < count; ++i) {
            if (eq(text[i], c)) {
                return text + i;
            }
        }
        return nullptr;
    }
};

using ci_string = std::basic_string<char, ci_char_traits>;

inline ci_string ToCiString(std::string_view text) {
    return ci_string(text.data(), text.size());
}

inline std::string ToStdString(const ci_string& text) {
    return std::string(text.data(), text.size());
}
