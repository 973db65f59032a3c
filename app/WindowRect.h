// WindowRect: a window's rectangle as left, top, right and bottom edges in pixels.
#pragma once

struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
