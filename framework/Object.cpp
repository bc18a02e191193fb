/*
 * Answers questions about an object's class by following the CRuntimeClass records from derived to
 * base, comparing addresses and not names.
 */
#include "framework/Object.h"

#include "framework/DumpContext.h"

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    // A class counts as derived from itself; a null baseClass matches nothing.
    for (const CRuntimeClass* each = this; each != nullptr; each = each->m_pBaseClass)
        if (each == baseClass)
            return true;
    return false;
}

// The null base ends every walk that arrives here.
const CRuntimeClass CObject::runtimeClass{"CObject", nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &runtimeClass;
}

bool CObject::IsKindOf(const CRuntimeClass* wanted) const
{
    // The virtual call supplies the object's actual class.
    return GetRuntimeClass()->IsDerivedFrom(wanted);
}

void CObject::Serialize(CArchive&)
{
}

#ifndef NDEBUG
void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this) << "\n";
}
#endif
