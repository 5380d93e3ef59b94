#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts in message files are bytes in the ANSI code page, which is GBK (code page 936).
// A character that GBK cannot hold becomes '?', and so does a byte sequence that is no GBK character.
std::string ToAnsi(const QString& text);
QString FromAnsi(std::string_view bytes);
