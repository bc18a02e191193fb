// Command routing. Every class that answers commands has a message map: a
// static table from command number to member handler, chained to its base
// class's table. A command goes to the first handler found along the chain.
#pragma once

#include "framework/Object.h"

#include <span>

class CCmdTarget;

using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
    unsigned nID;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;  // null for CCmdTarget's own map
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

// A handler of a derived class as a table entry; the framework calls it only
// on objects of that class.
template <class T>
constexpr AFX_PMSG Handler(void (T::*pfn)())
{
    return static_cast<AFX_PMSG>(pfn);
}

// Whether OnCmdMsg runs the handler or only asks whether one exists (to
// enable or disable a menu item).
enum class CmdMode { Execute, Probe };

class CCmdTarget : public CObject {
public:
    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

    // Looks nID up in this object's map chain. Returns true when a handler
    // exists (and, with CmdMode::Execute, after running it). Windows override
    // it to pass the command on along the routing order.
    virtual bool OnCmdMsg(unsigned nID, CmdMode mode);

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP messageMap;
};
