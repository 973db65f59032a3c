// EndsWith: a suffix test without regard to letter case.
#pragma once

// True when every character of the suffix matches the end of cstr (so an empty suffix always
// matches). A string shorter than the suffix does not end with it. Null arguments are a
// programming error (ASSERT) and give false.
bool EndsWith(const char* cstr, const char* endsWith);
