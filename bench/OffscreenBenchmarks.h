#pragma once

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// The main() of a benchmark program: the drawing code and the editor's windows need an
// application, which runs offscreen unless the environment names a platform.
inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings that the editor keeps go to a test folder, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
