#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// Texts in message files are bytes in the ANSI code page, which is GBK (code page 936).
// A character that GBK cannot hold becomes '?', and so does a byte sequence that is no GBK character.
// The length of the character that starts at index i: 2 for a surrogate pair, else 1.
qsizetype CharacterLengthAt(const QString& text, qsizetype i);

std::string ToAnsi(const QString& text);
QString FromAnsi(std::string_view bytes);

// The text as a message file keeps it: stored in the code page and read back, so each character
// that GBK cannot hold is a '?'. The characters lost that way go to unkept, each once, in order.
QString AnsiStoredText(const QString& text, QStringList* unkept = nullptr);
