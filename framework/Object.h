// The root of the framework's classes: run-time class information, dynamic
// creation by class, and the debug object checks.
#pragma once

class CArchive;
class CObject;
class CDumpContext;

// Describes one class: its name, how to create an object of it (null when
// the class is not dynamically creatable) and its base class.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;  // null when not creatable
    bool IsDerivedFrom(const CRuntimeClass* baseClass) const;
};

// The creation function of a dynamically creatable class T.
template <class T>
CObject* CreateDynamic()
{
    return new T;
}

class CObject {
public:
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    // Reads the object's data from the archive, or writes it there, as
    // the archive's direction says. An object without data does nothing.
    virtual void Serialize(CArchive& ar);

#ifndef NDEBUG
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
#endif

    static const CRuntimeClass runtimeClass;
};

// The run-time class of T, for CSingleDocTemplate and IsKindOf. Every
// framework class declares its own static `runtimeClass`, and
// DeclaredClass overrides GetRuntimeClass() to return it.
template <class T>
const CRuntimeClass* RuntimeClassOf()
{
    return &T::runtimeClass;
}
