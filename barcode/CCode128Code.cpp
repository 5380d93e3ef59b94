#include "CCode128Code.h"

CCode128Code::CCode128Code()
    : m_symbol(false, 4)
{
}

CCode128Code::~CCode128Code() = default;

void CCode128Code::SetBarCodeData(BarCodeData data)
{
    m_symbol.SetBarCodeData(data);
}

void CCode128Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    m_symbol.GenerateBarCodeBuffer(data);
}

void CCode128Code::SetData(const QString& data)
{
    m_symbol.SetData(data);
}

void CCode128Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    m_symbol.SetBarCodeData2(block);
}

void CCode128Code::SplitCodeSets()
{
    m_symbol.SplitCodeSets();
}

void CCode128Code::EncodeAuto()
{
    m_symbol.EncodeAuto();
}

void CCode128Code::EncodeCodeA()
{
    m_symbol.EncodeCodeA();
}

void CCode128Code::EncodeCodeB()
{
    m_symbol.EncodeCodeB();
}

void CCode128Code::EncodeCodeC()
{
    m_symbol.EncodeCodeC();
}

int CCode128Code::CalcCheckValue()
{
    return m_symbol.CalcCheckValue();
}

void CCode128Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    m_symbol.GenerateBarCodeBuffer2(header, columns);
}

void CCode128Code::Draw(CDC* dc)
{
    m_symbol.Draw(dc);
}

bool CCode128Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    return m_symbol.SaveToTextFile(fileName, fontPath);
}
