#include "Drives.h"

#include "FileSystem.h"
#include "ReplaceableHook.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace Drives {

namespace {

std::vector<Volume> MountedVolumes()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString device = QString::fromLocal8Bit(volume.device());
        if (volume.isValid() && volume.isReady() && device.startsWith(u"/dev/"))
            volumes.push_back({ volume.rootPath(), IsRemovableDevice(device) });
    }
    return volumes;
}

ReplaceableHook<VolumeSource>& Source()
{
    static ReplaceableHook<VolumeSource> source(MountedVolumes);
    return source;
}

// The roots of the volumes, or of the removable ones only, sorted and each once.
QStringList Roots(bool removableOnly)
{
    QStringList roots;
    for (const Volume& volume : Source().Active()())
        if (volume.removable || !removableOnly) roots.append(volume.root);
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

} // namespace

QStringList LogicalDrives()
{
    return Roots(false);
}

QStringList RemovableDrives()
{
    return Roots(true);
}

bool IsRemovableDevice(const QString& device, const QString& sysfsRoot)
{
    // /dev/disk/by-label/... and the like are links to the node, whose name sysfs knows.
    const QString node = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(node.isEmpty() ? device : node).fileName();
    const QString devices = QFileInfo(sysfsRoot + QStringLiteral("/devices")).canonicalFilePath();
    QString disk = QFileInfo(sysfsRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (name.isEmpty() || devices.isEmpty() || disk.isEmpty()) return false;
    // A partition has no removable attribute of its own: its disk, one level up, has it.
    if (FileSystem::KindOf(disk + QStringLiteral("/partition")) == FileSystem::EntryKind::File)
        disk = QFileInfo(disk).path();
    const auto removable = FileSystem::ReadFile(disk + QStringLiteral("/removable"), 16);
    if (removable && removable->starts_with('1')) return true;
    return disk.startsWith(devices + u'/') && disk.mid(devices.size()).contains(QStringLiteral("/usb"));
}

VolumeSource SetVolumeSource(VolumeSource source)
{
    return Source().Replace(std::move(source));
}

} // namespace Drives
