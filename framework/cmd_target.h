// Base of every object that takes commands through a message map.
#pragma once

#include "message_map.h"
#include "object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the mapped handler of a command; false when none is mapped.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

    // The busy cursor while a long command runs.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
