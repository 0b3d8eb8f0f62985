// Owning wrappers of the GDI handles the tests create: each handle is freed
// with its wrapper.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace gdi {

struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DcDeleter {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
};

using Region = std::unique_ptr<std::remove_pointer_t<HRGN>, ObjectDeleter>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDeleter>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

inline Region EmptyRegion() { return Region(::CreateRectRgn(0, 0, 0, 0)); }

// Selects an object into a DC and puts the previous one back, so the object
// can be freed afterwards.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
    ~Selection()
    {
        if (ok())
            ::SelectObject(m_dc, m_old);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    bool ok() const { return m_old != nullptr && m_old != HGDI_ERROR; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

}  // namespace gdi
