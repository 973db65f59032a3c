// Format: printf-style formatting with argument checking, the one formatter behind every log
// call and message text.
//
// Conversions: %s %i %d %u %c %x %X %o %f %e %g %p with the flags "#0- +", widths and
// precisions, "*" taking a width or precision from the arguments, and "%%" for a percent sign.
// Length modifiers (l, h, ll, z ...) are accepted and ignored: the argument's own type decides.
// %s prints any argument in its natural form, and a conversion that does not suit its argument's
// type (%d of a string) prints the argument in its natural form too.
//
// A mismatch between the format and the arguments is a programming error: it is reported through
// the assertion path with the text of the problem (see Format.cpp), and the result holds what
// could be formatted. Never pass user text as the format; pass it as the argument of "%s".
#pragma once

#include <fmt/printf.h>

#include <string>
#include <type_traits>

namespace FormatDetail {
// Enumerations are formatted as their numeric value.
template <typename T>
decltype(auto) ToFormattable(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return (value);
    }
}
}  // namespace FormatDetail

// Formats with type-erased arguments; argumentCount is the number of arguments passed.
std::string FormatArguments(const char* format, fmt::printf_args arguments, int argumentCount);

template <typename... Args>
std::string Format(const char* format, const Args&... args) {
    return FormatArguments(format, fmt::make_printf_args(FormatDetail::ToFormattable(args)...),
                           static_cast<int>(sizeof...(Args)));
}
