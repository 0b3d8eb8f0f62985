/*
 * Dispatches commands by searching message maps, starting at a class's own table and moving up
 * through its base tables.
 */
#include "cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, AfxHandler()}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id)
{
    // Derived tables are searched first, so a derived handler wins over a base one for the same
    // command.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->handler.sig != AfxSig::end; ++entry) {
            if (entry->nMessage != message)
                continue;
            // Non-command messages match on the message alone; commands must also match the
            // notification code and control ID.
            if (message != WM_COMMAND || (entry->nCode == code && entry->nID == id))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!entry)
        return FALSE;
    (this->*entry->handler.cmd)();
    return TRUE;
}

void CCmdTarget::BeginWaitCursor() { ::SetCursor(::LoadCursor(nullptr, IDC_WAIT)); }

// Sets the arrow cursor, not whatever cursor was showing before BeginWaitCursor.
void CCmdTarget::EndWaitCursor() { ::SetCursor(::LoadCursor(nullptr, IDC_ARROW)); }
