#include "MouseAtRest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

// Tests never show a window: the offscreen platform renders widgets into images.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new MouseAtRest);
    // Settings that programs keep go to a test folder, never the user's own, and each test
    // process has a home of its own: tests run in parallel, and one reading the profile must
    // never see what another writes into it.
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dravix-test-home-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "No home for the tests: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
