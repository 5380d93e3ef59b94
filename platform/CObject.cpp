/*
 * Gives each class one static CRuntimeClass record, and answers kind checks by walking a record's
 * chain of base records.
 */
#include "CObject.h"

const CRuntimeClass* CObject::GetThisClass()
{
    // CObject's record has no base and no creator.
    static const CRuntimeClass runtimeClass { "CObject", nullptr, nullptr };
    return &runtimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (!base) return false;
    // A class counts as derived from itself, since the walk starts at this record.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}
