#pragma once

// Common base of the symbology classes. Each class is made as a local object for one rendering
// and keeps the same calling contract, which RenderBarcodeDots relies on:
//   construct; SetBarCodeData(BarCodeData) by value; GenerateBarCodeBuffer(BarCodeData&), which
//   writes the picture width and the pixel string; destroy.
class CBarCodeBasedClass
{
public:
    CBarCodeBasedClass() = default;
    CBarCodeBasedClass(const CBarCodeBasedClass&) = default;
    CBarCodeBasedClass& operator=(const CBarCodeBasedClass&) = default;
    virtual ~CBarCodeBasedClass();
};
