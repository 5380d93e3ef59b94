#pragma once

#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <string>
#include <string_view>

// Texts in message files are bytes in the ANSI code page, which is GBK (code page 936).
// A character that GBK cannot hold becomes '?', and so does a byte sequence that is no GBK character.
// The length of the character that starts at index i: 2 for a surrogate pair, else 1.
qsizetype CharacterLengthAt(const QString& text, qsizetype i);

std::string ToAnsi(const QString& text);
QString FromAnsi(std::string_view bytes);

// Writes one character at a time into the code page.
class AnsiCharacterEncoder
{
public:
    AnsiCharacterEncoder();
    // The character's bytes, or "?" when the code page has none for it.
    std::string Encode(QStringView character);

private:
    QStringEncoder m_encoder;
};

// Calls visit(character, bytes) for each character of the text in order, a surrogate pair being
// one character, with the bytes that Encode gives it. Every conversion that judges a text
// character by character walks it this way.
template <class Visit> void ForEachAnsiCharacter(const QString& text, Visit&& visit)
{
    AnsiCharacterEncoder encoder;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLengthAt(text, i);
        const QStringView character = QStringView(text).mid(i, length);
        visit(character, encoder.Encode(character));
        i += length;
    }
}
