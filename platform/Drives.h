#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The drives of the machine: the mounted volumes that are valid, ready and real file systems
// (backed by a device, so no process, memory or control file systems), each named by its root,
// the mount point. Tests stage temporary folders as volumes.
namespace Drives {

struct Volume
{
    QString root;
    // Can be taken out while the machine runs: a USB stick or disk, a memory card.
    bool removable = false;
};
using VolumeSource = std::function<std::vector<Volume>()>;

// The roots of the drives, sorted.
QStringList LogicalDrives();
// The roots of the removable drives among them, sorted.
QStringList RemovableDrives();

// True when the block device (a node under /dev, or a link to one) says in sysfs that its disk
// is removable, or when the disk hangs on a USB bus: many sticks call themselves fixed.
bool IsRemovableDevice(const QString& device, const QString& sysfsRoot = QStringLiteral("/sys"));

// Installs a source of volumes and answers the one it replaces; an empty one restores the
// system's mounted volumes.
VolumeSource SetVolumeSource(VolumeSource source);

} // namespace Drives
