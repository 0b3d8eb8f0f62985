// Point and rectangle helpers with the framework's names.
#pragma once

#include <windows.h>

// Derives from POINT, so &point passes wherever a POINT* is taken.
struct CPoint : POINT {
    CPoint() : POINT{0, 0} {}
    CPoint(int px, int py) : POINT{px, py} {}
};

struct CRect : RECT {
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    // Width and height come out negative when the rectangle is inverted.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
};
