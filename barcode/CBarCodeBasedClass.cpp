/*
 * The virtual destructor is defined out of line, so deleting a symbology through a base pointer
 * runs the derived destructor.
 */
#include "CBarCodeBasedClass.h"

CBarCodeBasedClass::~CBarCodeBasedClass() = default;
