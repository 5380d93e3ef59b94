/*
 * Runs the checks under a fake reporter that captures test-part results from all threads. It then
 * prints each failed result to stderr as file:line: message and returns how many failed.
 */
#include "ChildChecks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>

int FailedChecks(const std::function<void()>& checks)
{
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        checks();
    }
    int failed = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        ++failed;
        // A result without a file name is printed with "?".
        std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
            result.message());
    }
    return failed;
}
