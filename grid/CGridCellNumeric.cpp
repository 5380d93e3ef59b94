#include "CGridCellNumeric.h"

const CRuntimeClass* CGridCellNumeric::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellNumeric", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellNumeric); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellNumeric::GetRuntimeClass() const
{
    return GetThisClass();
}
