/*
 * Checks the drive lists and the removable-device test against inputs the tests build: a volume
 * source set by the test supplies the mounted volumes, and a temporary folder laid out like sysfs
 * supplies the block devices. The first test sets a source, checks the lists, clears it and then
 * looks at the live system; the fixture's helpers build disks and partitions, which each case then
 * looks up by its /dev name.
 */
#include "Drives.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Drives, StagedDrivesAreListedSortedOnceWithTheirKindAndTheSystemsComeBack)
{
    QTemporaryDir b;
    QTemporaryDir a;
    // b is listed twice and marked removable, a once and fixed, so the lists must drop the
    // duplicate, come back sorted, and name only b as removable.
    Drives::SetVolumeSource([&] {
        return std::vector<Drives::Volume> { { b.path(), true }, { a.path(), false }, { b.path(), true } };
    });
    QStringList expected { a.path(), b.path() };
    expected.sort();
    EXPECT_EQ(Drives::LogicalDrives(), expected);
    EXPECT_EQ(Drives::RemovableDrives(), QStringList { b.path() });
    // Clearing the source has to come before a and b leave scope, since the lambda holds them by
    // reference.
    Drives::SetVolumeSource(nullptr);
    // The system's drives are real file systems: the root is one, the process file system is not.
    const QStringList system = Drives::LogicalDrives();
    EXPECT_FALSE(system.contains("/proc"));
    EXPECT_FALSE(system.contains(a.path()));
}

// A sysfs tree as the kernel lays it out: /class/block holds a link per block device into
// /devices, where a partition sits inside its disk's folder and only the disk has "removable".
class RemovableDeviceTest : public ::testing::Test
{
protected:
    // Makes devices/<devicePath>/block/<disk> with its removable attribute, and inside it a folder
    // per partition marked by a partition file, each device linked from class/block under its own
    // name.
    void Disk(const QString& devicePath, const char* disk, const char* removable,
        std::initializer_list<const char*> partitions)
    {
        const QString folder = root.filePath("devices/" + devicePath + "/block/" + disk);
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteAttribute(folder + "/removable", removable);
        Link(folder, disk);
        for (const char* partition : partitions) {
            ASSERT_TRUE(QDir().mkpath(folder + '/' + partition));
            WriteAttribute(folder + '/' + partition + "/partition", "1");
            Link(folder + '/' + partition, partition);
        }
    }

    void WriteAttribute(const QString& path, const char* value)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Every byte, the value plus its newline, must be written.
        ASSERT_EQ(file.write(QByteArray(value) + '\n'), qint64(qstrlen(value) + 1));
    }

    void Link(const QString& target, const char* name)
    {
        ASSERT_TRUE(QDir().mkpath(root.filePath("class/block")));
        ASSERT_TRUE(QFile::link(target, root.filePath(QStringLiteral("class/block/") + name)));
    }

    QTemporaryDir root;
};

TEST_F(RemovableDeviceTest, ADiskIsRemovableByItsAttributeOrWhenItHangsOnAUsbBus)
{
    Disk("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0", "sda", "0", { "sda1", "sda2" });
    Disk("pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host6/target6:0:0/6:0:0:0", "sdb", "0", { "sdb1" });
    Disk("pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host7/target7:0:0/7:0:0:0", "sdc", "1", {});
    Disk("platform/fe320000.mmc/mmc_host/mmc0/mmc0:aaaa", "mmcblk0", "1", { "mmcblk0p1" });
    Disk("virtual", "loop0", "0", {});
    // Partitions answer like their disk, sda2 as sda and sdb1 as sdb; nvme0n1p1 has no entry in
    // the tree and the empty name has none at all, so both read as not removable.
    const struct
    {
        const char* device;
        bool removable;
    } cases[] = {
        { "/dev/sda", false },
        { "/dev/sda2", false },
        { "/dev/sdb1", true },
        { "/dev/sdb", true },
        { "/dev/sdc", true },
        { "/dev/mmcblk0p1", true },
        { "/dev/loop0", false },
        { "/dev/nvme0n1p1", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drives::IsRemovableDevice(c.device, root.path()), c.removable) << c.device;
}

} // namespace
