#include "AnsiCodePage.h"

#include <QStringDecoder>

namespace {

constexpr const char* kAnsiCodePage = "GBK";

// True when the last byte is the first of a two-byte character: a lead byte not taken as the
// second byte of the character before it.
bool EndsInsideACharacter(std::string_view bytes)
{
    const auto isLead = [](unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; };
    const auto isTrail = [](unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; };
    const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 0;
    while (at + 1 < bytes.size())
        at += isLead(byte(at)) && isTrail(byte(at + 1)) ? 2 : 1;
    return at + 1 == bytes.size() && isLead(byte(at));
}

} // namespace

qsizetype CharacterLengthAt(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

AnsiCharacterEncoder::AnsiCharacterEncoder()
    : m_encoder(kAnsiCodePage, QStringConverter::Flag::Stateless)
{
}

std::string AnsiCharacterEncoder::Encode(QStringView character)
{
    if (character.size() == 1 && character.front().unicode() < 0x80)
        return std::string(1, static_cast<char>(character.front().unicode()));
    const QByteArray bytes = m_encoder.encode(character);
    if (m_encoder.hasError()) {
        // Resetting the state keeps the error flag, which would turn every later character into
        // a '?': a new encoder starts clean.
        m_encoder = QStringEncoder(kAnsiCodePage, QStringConverter::Flag::Stateless);
        return "?";
    }
    return bytes.toStdString();
}

std::string ToAnsi(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Character by character, so that one unmappable character turns into exactly one '?'.
    ForEachAnsiCharacter(text, [&out](QStringView, const std::string& bytes) { out += bytes; });
    return out;
}

QString FromAnsi(std::string_view bytes)
{
    // The decoder keeps a lead byte that has no second byte after it for a next call that never
    // comes; the character it began is broken.
    const bool brokenEnd = EndsInsideACharacter(bytes);
    if (brokenEnd) bytes.remove_suffix(1);
    QStringDecoder decoder(kAnsiCodePage, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (brokenEnd) text += u'?';
    // A sequence that the code page does not hold reads as the '?' that ToAnsi writes for a
    // character it cannot hold, so a text reads the same before and after it is stored again.
    // (No GBK character decodes to the replacement character.)
    return text.replace(QChar(QChar::ReplacementCharacter), u'?');
}

