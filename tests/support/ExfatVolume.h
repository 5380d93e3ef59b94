#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

// A fresh exFAT volume of one test's own, mounted through FUSE over a loop device, as a removable
// drive that ignores case shows itself to the program. It is unmounted and its loop device let go
// however the test ends. Making one needs root, /dev/fuse, loop devices, mkfs.exfat (exfatprogs)
// and mount.exfat-fuse (exfat-fuse); where any is missing, the test skips with the reason.
class ExfatVolume
{
public:
    ExfatVolume();
    ~ExfatVolume();
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

    // Why no volume is mounted; empty when Root() is one.
    const std::string& Unavailable() const { return m_unavailable; }
    const std::filesystem::path& Root() const { return m_root; }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_root;
    std::string m_device;
    bool m_mounted = false;
    std::string m_unavailable;
};
