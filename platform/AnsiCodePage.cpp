#include "AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kAnsiCodePage = "GBK";

std::string EncodeOne(QStringEncoder& encoder, QStringView piece)
{
    const QByteArray bytes = encoder.encode(piece);
    if (encoder.hasError()) {
        encoder.resetState();
        return "?";
    }
    return bytes.toStdString();
}

} // namespace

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
        qsizetype length = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        out += EncodeOne(encoder, QStringView(text).mid(i, length));
        i += length - 1;
    }
    return out;
}

QString FromAnsi(std::string_view bytes)
{
    QStringDecoder decoder(kAnsiCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
