#pragma once

// Named pipes stand in for files that are no files. A read that waits on one for ever must fail
// its test instead of holding up the whole run.

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Makes a named pipe that no one writes to; true when it was made.
inline bool MakePipe(const QString& path)
{
    return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
}

// Runs the call on a thread of its own; true when it returned within a few seconds. A call that
// hangs is left behind on its thread, so that the test fails instead of waiting with it.
inline bool ReturnsInTime(std::function<void()> call)
{
    auto returned = std::make_shared<std::promise<void>>();
    std::future<void> done = returned->get_future();
    std::thread([call = std::move(call), returned] {
        call();
        returned->set_value();
    }).detach();
    return done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// A read of a file by its path, and whether it refused the one at the path.
struct PathRead
{
    const char* name;
    std::function<bool(const QString&)> refuses;
};

// Each read refuses at once a pipe made in the folder, a link to it, and a device.
inline void ExpectEachRefusesAPipeAtOnce(const QString& folder, const std::vector<PathRead>& reads)
{
    const QString pipe = folder + QStringLiteral("/pipe");
    ASSERT_TRUE(MakePipe(pipe));
    const QString link = folder + QStringLiteral("/link");
    ASSERT_EQ(::symlink(pipe.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    for (const QString& path : { pipe, link, QStringLiteral("/dev/zero") }) {
        for (const PathRead& read : reads) {
            SCOPED_TRACE(path.toStdString() + ": " + read.name);
            bool refused = false;
            ASSERT_TRUE(ReturnsInTime([&] { refused = read.refuses(path); }));
            EXPECT_TRUE(refused);
        }
    }
}
