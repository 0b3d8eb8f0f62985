// Owning wrappers of GDI objects: each deletes its object unless detached.
#pragma once

#include <windows.h>

class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    // The destructor deletes whatever handle is still held, so a detached handle is the caller's
    // to delete.
    ~CGdiObject() { DeleteObject(); }
    // Copying is deleted so that two wrappers never delete the same handle.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object);
    // Gives up ownership without deleting; the caller must delete the returned handle.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // Returns what GetObjectA writes into buffer, at most size bytes, or 0 on failure.
    int GetObject(int size, void* buffer) const { return ::GetObjectA(m_hObject, size, buffer); }

protected:
    HGDIOBJ m_hObject = nullptr;
};

class CBitmap : public CGdiObject {
public:
    // Lets the wrapper stand in wherever an HBITMAP is taken; the handle stays owned by the
    // wrapper.
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCSTR resourceName);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const { return GetObject(sizeof(BITMAP), info); }
};

class CRgn : public CGdiObject {
public:
    // Passing the wrapper as an HRGN lends the handle without giving up ownership.
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }  // NOLINT
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateFromData(const RGNDATA* data, DWORD size);
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    BOOL EqualRgn(const CRgn* other) const;
};
