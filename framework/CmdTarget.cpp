/*
 * Supplies the root of the message-map chain, whose null base ends the search, and the walk that
 * looks up a command.
 */
#include "framework/CmdTarget.h"

const CRuntimeClass CCmdTarget::runtimeClass{"CCmdTarget", nullptr, &CObject::runtimeClass};

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const
{
    return &runtimeClass;
}

const AFX_MSGMAP CCmdTarget::messageMap{nullptr, {}};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return &messageMap;
}

bool CCmdTarget::OnCmdMsg(unsigned nID, CmdMode mode)
{
    // GetMessageMap is virtual, so derived maps are searched first, and their entry hides a base
    // entry with the same nID.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            if (entry.nID != nID)
                continue;
            if (mode == CmdMode::Execute)
                (this->*entry.pfn)();
            return true;
        }
    }
    return false;
}
