#include "AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kAnsiCodePage = "GBK";

std::string EncodeOne(QStringEncoder& encoder, QStringView piece)
{
    const QByteArray bytes = encoder.encode(piece);
    if (encoder.hasError()) {
        // Resetting the state keeps the error flag, which would turn every later character into
        // a '?': a new encoder starts clean.
        encoder = QStringEncoder(kAnsiCodePage, QStringConverter::Flag::Stateless);
        return "?";
    }
    return bytes.toStdString();
}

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

std::string ToAnsi(const QString& text)
{
    QStringEncoder encoder(kAnsiCodePage, QStringConverter::Flag::Stateless);
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Character by character, so that one unmappable character turns into exactly one '?'.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out.push_back(static_cast<char>(c.unicode()));
            continue;
        }
        const qsizetype length = CharacterLengthAt(text, i);
        out += EncodeOne(encoder, QStringView(text).mid(i, length));
        i += length - 1;
    }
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

QString AnsiStoredText(const QString& text, QStringList* unkept)
{
    const QString stored = FromAnsi(ToAnsi(text));
    if (!unkept || stored == text) return stored;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = CharacterLengthAt(text, i);
        const QString character = text.mid(i, length);
        i += length - 1;
        if (FromAnsi(ToAnsi(character)) != character && !unkept->contains(character)) unkept->append(character);
    }
    return stored;
}
