#include "SystemParameters.h"

bool SystemParametersInfo(UINT action, UINT, void* value, UINT)
{
    if (action != SPI_GETDRAGFULLWINDOWS || !value) return false;
    *static_cast<bool*>(value) = true;
    return true;
}
