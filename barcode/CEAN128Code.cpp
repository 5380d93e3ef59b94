#include "CEAN128Code.h"

CEAN128Code::CEAN128Code()
    : m_symbol(true, 3)
{
}

CEAN128Code::~CEAN128Code() = default;

void CEAN128Code::SetBarCodeData(BarCodeData data)
{
    m_symbol.SetBarCodeData(data);
}

void CEAN128Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    m_symbol.GenerateBarCodeBuffer(data);
}

void CEAN128Code::SetData(const QString& data)
{
    m_symbol.SetData(data);
}

void CEAN128Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    m_symbol.SetBarCodeData2(block);
}

void CEAN128Code::SplitCodeSets()
{
    m_symbol.SplitCodeSets();
}

void CEAN128Code::EncodeAuto()
{
    m_symbol.EncodeAuto();
}

void CEAN128Code::EncodeCodeA()
{
    m_symbol.EncodeCodeA();
}

void CEAN128Code::EncodeCodeB()
{
    m_symbol.EncodeCodeB();
}

void CEAN128Code::EncodeCodeC()
{
    m_symbol.EncodeCodeC();
}

int CEAN128Code::CalcCheckValue()
{
    return m_symbol.CalcCheckValue();
}

void CEAN128Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    m_symbol.GenerateBarCodeBuffer2(header, columns);
}

void CEAN128Code::Draw(CDC* dc)
{
    m_symbol.Draw(dc);
}

bool CEAN128Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    return m_symbol.SaveToTextFile(fileName, fontPath);
}
