// FlexVector2: a pair (x, y) of int or float, such as a resolution or an aspect-ratio range.
//
// A plain value type: x and y are public, default to zero, and compare member by member.
// Console variables of this type print as "( x, y )" and read two numbers separated by
// white space (see Cvar).
#pragma once

template <class T>
struct FlexVector2 {
    T x{};
    T y{};

    friend bool operator==(const FlexVector2&, const FlexVector2&) = default;
};
