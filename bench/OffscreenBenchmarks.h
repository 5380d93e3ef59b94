#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// The main() of a benchmark program: the drawing code needs an application, which runs offscreen
// unless the environment names a platform.
inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
