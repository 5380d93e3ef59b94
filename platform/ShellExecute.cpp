#include "ShellExecute.h"

#include "ReplaceableHook.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

bool DesktopOpen(const QString& target)
{
    // "www.example.com" has no scheme; the desktop takes it as the web address it is.
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

ReplaceableHook<UrlOpener>& Opener()
{
    static ReplaceableHook<UrlOpener> opener(DesktopOpen);
    return opener;
}

} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return Opener().Replace(std::move(opener));
}

bool ShellOpen(const QString& target)
{
    return Opener().Active()(target);
}
