/*
 * Builds a 32 MiB exFAT image in a temporary folder, attaches it to a free loop device and mounts
 * it through FUSE, running each tool as a child process. Any missing prerequisite or failed step
 * stops the constructor and leaves its reason in m_unavailable, so a test checks Unavailable()
 * before it uses Root(). m_device and m_mounted record how far the constructor got. The destructor
 * undoes only those steps, in reverse order.
 */
#include "ExfatVolume.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The tools live in the system's folders, which a user's PATH may leave out.
QString FindTool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    // Falls back to the fixed system folders only when the PATH search finds nothing, so a tool on
    // PATH wins over one in /usr/sbin.
    return found.isEmpty() ? QStandardPaths::findExecutable(name, { "/usr/sbin", "/sbin", "/usr/bin", "/bin" }) : found;
}

struct Ran
{
    bool ok = false;
    std::string output;
    std::string error;
};

Ran Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Ran ran;
    // Success needs all three: the child ended within 60 seconds, it was neither killed nor
    // crashed, and it exited with 0. A timeout counts as a failure.
    ran.ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    ran.output = process.readAllStandardOutput().trimmed().toStdString();
    ran.error = process.readAllStandardError().trimmed().toStdString();
    // A program that never started or timed out writes nothing to stderr, so QProcess's own
    // message stands in as the reason.
    if (!ran.ok && ran.error.empty()) ran.error = process.errorString().toStdString();
    return ran;
}

// Why this machine cannot mount a volume through FUSE over a loop device; empty when it can.
std::string MissingPrerequisite()
{
    // Checked in this order, so the first missing prerequisite is the one reported.
    if (::geteuid() != 0) return "exFAT test skipped: loop devices and mounts need root";
    if (!fs::exists("/dev/fuse")) return "exFAT test skipped: /dev/fuse is missing";
    if (!fs::exists("/dev/loop-control")) return "exFAT test skipped: no loop devices (/dev/loop-control is missing)";
    for (const char* tool : { "mkfs.exfat", "mount.exfat-fuse", "losetup", "umount" })
        if (FindTool(tool).isEmpty())
            return std::string("exFAT test skipped: ") + tool + " is missing (scripts/setup installs it)";
    return std::string();
}

bool IsMountPoint(const fs::path& path)
{
    struct stat here {};
    struct stat parent {};
    // A folder is a mount point when it sits on a different device from its parent. If either stat
    // fails, the folder counts as not mounted.
    return ::stat(path.c_str(), &here) == 0 && ::stat(path.parent_path().c_str(), &parent) == 0
        && here.st_dev != parent.st_dev;
}

} // namespace

ExfatVolume::ExfatVolume()
{
    m_unavailable = MissingPrerequisite();
    if (!m_unavailable.empty()) return;
    const fs::path dir = m_dir.path().toStdString();
    const fs::path image = dir / "volume.img";
    m_root = dir / "mounted";
    // Makes an empty image file; resize_file then grows it to 32 << 20 = 33,554,432 bytes (32 MiB)
    // without writing them.
    std::ofstream(image, std::ios::binary).close();
    std::error_code error;
    fs::resize_file(image, 32 << 20, error);
    fs::create_directory(m_root, error);
    const Ran made = Run(FindTool("mkfs.exfat"), { QString::fromStdString(image.string()) });
    if (!made.ok) {
        m_unavailable = "exFAT test skipped: mkfs.exfat failed: " + made.error;
        return;
    }
    // --find --show attaches the image to the first free loop device and prints that device's
    // path.
    const Ran attached = Run(FindTool("losetup"), { "--find", "--show", QString::fromStdString(image.string()) });
    if (!attached.ok || attached.output.empty()) {
        m_unavailable = "exFAT test skipped: no loop device could be attached: " + attached.error;
        return;
    }
    // Stored before mounting so the destructor detaches the device even when the mount fails.
    m_device = attached.output;
    const Ran mounted = Run(FindTool("mount.exfat-fuse"),
        { QString::fromStdString(m_device), QString::fromStdString(m_root.string()) });
    // The tool's exit status is checked against the folder itself: the mount counts only if the
    // folder's device has changed.
    m_mounted = mounted.ok && IsMountPoint(m_root);
    if (!m_mounted) m_unavailable = "exFAT test skipped: mount.exfat-fuse failed: " + mounted.error;
}

ExfatVolume::~ExfatVolume()
{
    // umount is tried first, then fusermount -u if it fails. The mount is released before the loop
    // device is detached, since the device stays busy while it is mounted.
    if (m_mounted && !Run(FindTool("umount"), { QString::fromStdString(m_root.string()) }).ok)
        Run(FindTool("fusermount"), { "-u", QString::fromStdString(m_root.string()) });
    if (!m_device.empty()) Run(FindTool("losetup"), { "--detach", QString::fromStdString(m_device) });
}
