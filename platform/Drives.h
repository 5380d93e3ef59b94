#pragma once

#include <QStringList>

#include <functional>

// The drives of the machine: the mounted volumes that are valid, ready and real file systems
// (backed by a device, so no process, memory or control file systems), each named by its root,
// the mount point. Tests stand temporary folders in for volumes.
namespace Drives {

// The roots of the drives, sorted.
QStringList LogicalDrives();

// Replaces the drives until Restore; an empty function restores the system's.
void Override(std::function<QStringList()> drives);
void Restore();

} // namespace Drives
