/*
 * Implements `FormatArguments` by walking the printf format itself instead of handing it to the
 * fmt library whole. `FormatWalker` copies literal text, parses each conversion into a
 * `Directive`, and formats exactly one argument through `fmt::vsprintf` with a rebuilt
 * single-conversion spec. A `*` width or precision consumes an argument through `IntegerValue`. A
 * conversion the library rejects is retried with the natural conversion that `NaturalConversion`
 * picks for the argument's type. Every mismatch of count or type is reported through
 * `ReportAssertion`, and the result keeps whatever was formatted up to that point.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

#include <cstring>
#include <limits>
#include <optional>

namespace {
// The conversions handed to the formatting library as they are; any other conversion character
// prints its argument in the argument's natural form.
constexpr const char* kKnownConversions = "diouxXcspeEfFgG";

// One parsed conversion. A width or precision of -1 means none was given, and `BuildSpec` then
// leaves it out.
struct Directive {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 's';
};

// The conversion that prints a value of the argument's type in its natural form.
struct NaturalConversion {
    template <typename T>
    char operator()(const T&) const {
        // A bool prints as a word, like any value without a conversion of its own.
        if constexpr (std::is_same_v<T, char>) {
            return 'c';
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return std::is_signed_v<T> ? 'd' : 'u';
        } else if constexpr (std::is_floating_point_v<T>) {
            return 'g';
        } else if constexpr (std::is_same_v<T, const void*>) {
            return 'p';
        } else {
            return 's';
        }
    }
};

// The argument as an int for a "*" width or precision; nothing for a non-numeric argument.
struct IntegerValue {
    template <typename T>
    std::optional<int> operator()(const T& value) const {
        if constexpr (std::is_integral_v<T>) {
            // Out-of-range integers saturate instead of wrapping: an unsigned 64-bit 5000000000
            // gives INT_MAX.
            if (value > static_cast<T>(std::numeric_limits<int>::max())) {
                return std::numeric_limits<int>::max();
            }
            if constexpr (std::is_signed_v<T>) {
                if (value < static_cast<T>(std::numeric_limits<int>::min())) {
                    return std::numeric_limits<int>::min();
                }
            }
            return static_cast<int>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            const double number = static_cast<double>(value);
            // The negated test also catches NaN, so NaN and values outside int's range give 0.
            if (!(number > std::numeric_limits<int>::min() && number < std::numeric_limits<int>::max())) {
                return 0;
            }
            return static_cast<int>(number);
        } else {
            return std::nullopt;
        }
    }
};

// Format errors go through `ReportAssertion`, so they break into a debugger or are logged or
// captured like a failed ASSERT. The file and line reported are this function's.
void ReportFormatError(const char* message) {
    ReportAssertion(message, __FILE__, __LINE__);
}

// Walks a printf format once, writing literal text and one argument per conversion, and reports
// every mismatch between the format and the arguments.
class FormatWalker {
public:
    FormatWalker(const char* format, fmt::printf_args arguments, int argumentCount)
        : m_cursor(format), m_arguments(arguments), m_argumentCount(argumentCount) {}

    // Each round consumes one conversion and its argument, plus one more argument for each `*`.
    // For example, "%*d" with 7 and 42 pads 42 to width 7.
    std::string Run() {
        while (m_nextArgument < m_argumentCount) {
            // Arguments remain but the format holds no more conversions. The literal tail is
            // already copied, and the leftover arguments follow it.
            if (!CopyLiteral()) {
                ReportFormatError("tinyformat: Not enough conversion specifiers in format string");
                AppendRemainingArguments();
                return std::move(m_out);
            }
            // Steps over the "%" on which `CopyLiteral` stopped.
            ++m_cursor;
            Directive directive;
            // This fails only when the format ends inside a conversion; the problem has already
            // been reported.
            if (!ParseDirective(directive)) {
                return std::move(m_out);
            }
            // Checked again because a `*` width or precision may have taken the last argument.
            if (m_nextArgument >= m_argumentCount) {
                ReportFormatError("tinyformat: Not enough format arguments");
                return std::move(m_out);
            }
            AppendArgument(directive, m_arguments.get(m_nextArgument++));
        }
        // All arguments are used. Literal text up to a surplus conversion has been copied, and the
        // format after its "%" is dropped.
        if (CopyLiteral()) {
            ReportFormatError("tinyformat: Too many conversion specifiers in format string");
        }
        return std::move(m_out);
    }

private:
    // Copies literal text, a "%%" giving one "%"; true when stopped on the "%" of a conversion.
    bool CopyLiteral() {
        const char* start = m_cursor;
        for (;; ++m_cursor) {
            if (*m_cursor == '\0') {
                m_out.append(start, m_cursor);
                return false;
            }
            if (*m_cursor == '%') {
                m_out.append(start, m_cursor);
                // For "%%", the start is left on the second "%", so that character goes out with
                // the following literal and one percent sign appears.
                if (m_cursor[1] != '%') {
                    return true;
                }
                ++m_cursor;
                start = m_cursor;
            }
        }
    }

    // Reads flags, width, precision, length and conversion; false when the format ends inside.
    bool ParseDirective(Directive& directive) {
        // The `*m_cursor` test is needed because `strchr` also finds the terminating null, which
        // would otherwise pass as a flag.
        for (; *m_cursor && std::strchr("#0- +", *m_cursor); ++m_cursor) {
            AddFlag(directive, *m_cursor);
        }
        if (*m_cursor == '*') {
            ++m_cursor;
            const int width = ReadIntegerArgument("tinyformat: Not enough arguments to read variable width");
            if (width < 0) {
                AddFlag(directive, '-');
            }
            // A negative `*` width means left-justify, as in printf: -5 becomes width 5 plus '-'.
            // INT_MIN has no positive counterpart and becomes 0.
            directive.width = width < 0 ? (width == std::numeric_limits<int>::min() ? 0 : -width) : width;
        } else {
            directive.width = ReadNumber(-1);
        }
        if (*m_cursor == '.') {
            ++m_cursor;
            if (*m_cursor == '*') {
                ++m_cursor;
                const int precision =
                    ReadIntegerArgument("tinyformat: Not enough arguments to read variable precision");
                // A negative `*` precision counts as absent, as in printf.
                directive.precision = precision < 0 ? -1 : precision;
            } else {
                // A "." with no digits means precision 0, so "%.f" prints no decimals.
                directive.precision = ReadNumber(0);
            }
        }
        // Length modifiers are skipped because the argument's own type decides its size.
        while (*m_cursor && std::strchr("hlLjztq", *m_cursor)) {
            ++m_cursor;
        }
        directive.conversion = *m_cursor;
        switch (directive.conversion) {
            // This returns before the step past the conversion character, so the cursor never
            // moves beyond the format's terminator.
            case '\0':
                ReportFormatError("tinyformat: Conversion spec incorrectly terminated by end of string");
                return false;
            // `%n` and `%a` are reported but still consume an argument. Neither is in
            // `kKnownConversions`, so the argument prints in its natural form.
            case 'n':
                ReportFormatError("tinyformat: %n conversion spec not supported");
                break;
            case 'a':
            case 'A':
                ReportFormatError("tinyformat: the %a and %A conversion specs are not supported");
                break;
            default:
                break;
        }
        ++m_cursor;
        return true;
    }

    static void AddFlag(Directive& directive, char flag) {
        if (directive.flags.find(flag) == std::string::npos) {
            directive.flags += flag;
        }
    }

    int ReadNumber(int valueWhenAbsent) {
        if (*m_cursor < '0' || *m_cursor > '9') {
            return valueWhenAbsent;
        }
        long long value = 0;
        for (; *m_cursor >= '0' && *m_cursor <= '9'; ++m_cursor) {
            // Saturates at INT_MAX, so "99999999999" gives 2147483647 rather than overflowing.
            value = std::min<long long>(value * 10 + (*m_cursor - '0'), std::numeric_limits<int>::max());
        }
        return static_cast<int>(value);
    }

    int ReadIntegerArgument(const char* messageWhenMissing) {
        if (m_nextArgument >= m_argumentCount) {
            ReportFormatError(messageWhenMissing);
            return 0;
        }
        // The argument is consumed even when it cannot be converted; the width or precision is
        // then 0.
        const std::optional<int> value = fmt::visit_format_arg(IntegerValue(), m_arguments.get(m_nextArgument++));
        if (!value) {
            ReportFormatError(
                "tinyformat: Cannot convert from argument type to integer for use as variable width or precision");
            return 0;
        }
        return *value;
    }

    // Makes up to three attempts: the requested conversion when it is a known one, then the
    // natural conversion with the same flags, width and precision, then the bare natural
    // conversion. If the library rejects "%5d" for a string, "%5s" is tried next.
    void AppendArgument(const Directive& directive, const fmt::basic_format_arg<fmt::printf_context>& argument) {
        const char natural = fmt::visit_format_arg(NaturalConversion(), argument);
        const bool known = std::strchr(kKnownConversions, directive.conversion) != nullptr;
        if (known && TryAppend(BuildSpec(directive, directive.conversion), argument)) {
            return;
        }
        if (TryAppend(BuildSpec(directive, natural), argument)) {
            return;
        }
        TryAppend(std::string("%") + natural, argument);
    }

    static std::string BuildSpec(const Directive& directive, char conversion) {
        std::string flags = directive.flags;
        // Removes flags that printf ignores in these pairs: '0' under '-', and ' ' under '+'.
        // Flags "-0", width 5 and precision 2 with 'f' give "%-5.2f".
        if (flags.find('-') != std::string::npos && flags.find('0') != std::string::npos) {
            flags.erase(flags.find('0'), 1);
        }
        if (flags.find('+') != std::string::npos && flags.find(' ') != std::string::npos) {
            flags.erase(flags.find(' '), 1);
        }
        std::string text = "%" + flags;
        // A width of 0 is left out, because that "0" would read as the zero flag.
        if (directive.width > 0) {
            text += std::to_string(directive.width);
        }
        if (directive.precision >= 0) {
            text += "." + std::to_string(directive.precision);
        }
        text += conversion;
        return text;
    }

    // The library signals a spec unsuited to the argument by throwing. False means nothing was
    // appended, so the caller can try another spec.
    bool TryAppend(const std::string& directive, const fmt::basic_format_arg<fmt::printf_context>& argument) {
        try {
            m_out += fmt::vsprintf(fmt::string_view(directive), fmt::printf_args(&argument, 1));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Too many arguments: each one left over is written in its natural form.
    void AppendRemainingArguments() {
        while (m_nextArgument < m_argumentCount) {
            const fmt::basic_format_arg<fmt::printf_context> argument = m_arguments.get(m_nextArgument++);
            TryAppend(std::string("%") + fmt::visit_format_arg(NaturalConversion(), argument), argument);
        }
    }

    // Moves only forward through the format; every member function works from where the last one
    // stopped.
    const char* m_cursor;
    fmt::printf_args m_arguments;
    int m_argumentCount;
    // Index of the next unused argument; conversions and `*` values take arguments strictly in
    // order.
    int m_nextArgument = 0;
    std::string m_out;
};
}  // namespace

std::string FormatArguments(const char* format, fmt::printf_args arguments, int argumentCount) {
    // A null format is reported, no argument is looked at, and the result is an empty string.
    if (!format) {
        ReportFormatError("format");
        return std::string();
    }
    return FormatWalker(format, arguments, argumentCount).Run();
}
