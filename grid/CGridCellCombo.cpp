#include "CGridCellCombo.h"

const CRuntimeClass* CGridCellCombo::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellCombo", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellCombo); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellCombo::GetRuntimeClass() const
{
    return GetThisClass();
}
