#pragma once

#include <QString>

#include <functional>

// What the shell's "open" verb does with a document or address: a web address goes to the
// browser, a mail address to the mail program. The opener is replaceable, so tests see what
// would have been opened.
using UrlOpener = std::function<bool(const QString& target)>;

// Installs an opener and answers the one it replaces; an empty one restores the desktop's.
UrlOpener SetUrlOpener(UrlOpener opener);

// Opens the target; false when nothing could open it.
bool ShellOpen(const QString& target);
