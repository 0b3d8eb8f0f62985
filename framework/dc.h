// Device contexts. A CDC deletes the context it created; one that wraps a
// context handed in by the system (a message argument) only borrows it.
#pragma once

#include <windows.h>

class CGdiObject;
class CWnd;

class CDC {
public:
    CDC() = default;
    static CDC Borrow(HDC dc) { return CDC(dc, false); }
    ~CDC() { DeleteDC(); }
    CDC(CDC&& other) noexcept : m_hDC(other.m_hDC), m_bOwns(other.m_bOwns) { other.m_hDC = nullptr; }
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    CDC& operator=(CDC&&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }  // NOLINT

    BOOL CreateCompatibleDC(const CDC* dc);  // null: compatible with the screen
    BOOL CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init);
    BOOL DeleteDC();

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    BOOL BitBlt(int x, int y, int width, int height, const CDC* source, int sx, int sy, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source->m_hDC, sx, sy, rop);
    }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    int DrawText(LPCSTR text, LPRECT rect, UINT format) { return ::DrawTextA(m_hDC, text, -1, rect, format); }
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
    void FillSolidRect(const RECT& rect, COLORREF color);

    // Selects an object for the lifetime of the returned guard, which puts the
    // previous object back; declare it after the CDC so it is undone first.
    class Selection {
    public:
        Selection(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hOld(::SelectObject(dc, object)) {}
        ~Selection() { if (m_hOld) ::SelectObject(m_hDC, m_hOld); }
        Selection(const Selection&) = delete;
        Selection& operator=(const Selection&) = delete;
        bool ok() const { return m_hOld != nullptr && m_hOld != HGDI_ERROR; }

    private:
        HDC m_hDC;
        HGDIOBJ m_hOld;
    };
    [[nodiscard]] Selection Select(const CGdiObject& object) const;

protected:
    CDC(HDC dc, bool owns) : m_hDC(dc), m_bOwns(owns) {}
    HDC m_hDC = nullptr;
    bool m_bOwns = false;
};

// The context of one WM_PAINT, from BeginPaint to EndPaint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();
    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};
