#include "MouseAtRest.h"
#include "TestHome.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>

// Tests never show a window: the offscreen platform renders widgets into images.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new MouseAtRest);
    // Settings that programs keep go to a test folder, never the user's own, in a home of this
    // process: tests run in parallel, and one reading the profile must never see what another
    // writes into it. Static, so that a test's child ending by exit() removes its home too.
    static const TestHome home;
    if (!home.IsValid()) {
        std::fprintf(stderr, "No home for the tests: %s\n", qPrintable(home.Error()));
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
