#include "ShellExecute.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

bool DesktopOpen(const QString& target)
{
    // "www.example.com" has no scheme; the desktop takes it as the web address it is.
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

UrlOpener& ActiveOpener()
{
    static UrlOpener opener = DesktopOpen;
    return opener;
}

} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(ActiveOpener());
    ActiveOpener() = opener ? std::move(opener) : UrlOpener(DesktopOpen);
    return previous;
}

bool ShellOpen(const QString& target)
{
    return ActiveOpener()(target);
}
