#include "TestHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdio>

// The file engine's tests need no windows: a plain application and a home of the process's own,
// since tests run in parallel and a test's child may run as a program of its own.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    static const TestHome home;
    if (!home.IsValid()) {
        std::fprintf(stderr, "No home for the tests: %s\n", qPrintable(home.Error()));
        return 1;
    }
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
