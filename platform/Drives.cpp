#include "Drives.h"

#include <QStorageInfo>

namespace Drives {

namespace {

std::function<QStringList()>& Source()
{
    static std::function<QStringList()> source;
    return source;
}

QStringList MountedVolumes()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/")) roots.append(volume.rootPath());
    }
    return roots;
}

} // namespace

QStringList LogicalDrives()
{
    QStringList roots = Source() ? Source()() : MountedVolumes();
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

void Override(std::function<QStringList()> drives)
{
    Source() = std::move(drives);
}

void Restore()
{
    Source() = nullptr;
}

} // namespace Drives
