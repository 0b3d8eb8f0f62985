/*
 * Every create or load call hands its new handle to Attach, which deletes any handle already held
 * before taking the new one. DeleteObject detaches before deleting, so the wrapper is empty
 * afterwards even if the deletion fails. The region helpers pass the held handles straight to the
 * GDI region calls.
 */
#include "gdi.h"

#include "dc.h"
#include "win_app.h"

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    // A failed create leaves the old object in place and returns FALSE.
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    return ::DeleteObject(Detach());
}

BOOL CBitmap::LoadBitmap(UINT resourceId) { return LoadBitmap(MAKEINTRESOURCEA(resourceId)); }

BOOL CBitmap::LoadBitmap(LPCSTR resourceName)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), resourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateFromData(const RGNDATA* data, DWORD size)
{
    return Attach(::ExtCreateRegion(nullptr, size, data));
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    // b may be null for modes that use one source region, such as RGN_COPY; a is dereferenced and
    // must not be null.
    return ::CombineRgn(*this, *a, b ? static_cast<HRGN>(*b) : nullptr, mode);
}

BOOL CRgn::EqualRgn(const CRgn* other) const { return ::EqualRgn(*this, *other); }
