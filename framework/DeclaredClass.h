// What a framework class says about itself, said once. A class derives from
// DeclaredClass<Itself, Base> in place of Base and defines the statics it
// has of its own, made by the two functions below:
//
//     const CRuntimeClass CMainFrame::runtimeClass = RuntimeClass("CMainFrame", &CreateDynamic<CMainFrame>);
//     const AFX_MSGMAP CMainFrame::messageMap = MessageMap(messageEntries);
//
// The overrides that return them are written here, once for every class. A
// class without a static of its own answers with its base's, as it would
// without the override.
#pragma once

#include "framework/CmdTarget.h"

#include <span>

template <class Class, class Base>
class DeclaredClass : public Base {
public:
    using Base::Base;

    const CRuntimeClass* GetRuntimeClass() const override { return &Class::runtimeClass; }
    const AFX_MSGMAP* GetMessageMap() const override { return &Class::messageMap; }

protected:
    // The class's run-time class: its name, how the framework creates one
    // (null when it never does) and its base's run-time class.
    static constexpr CRuntimeClass RuntimeClass(const char* name, CObject* (*create)() = nullptr)
    {
        return {name, create, &Base::runtimeClass};
    }

    // The class's message map: its entries, then its base's map.
    static constexpr AFX_MSGMAP MessageMap(std::span<const AFX_MSGMAP_ENTRY> entries = {})
    {
        return {&Base::messageMap, entries};
    }
};
