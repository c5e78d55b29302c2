#pragma once

// The main() of the benchmarks that drive the real widgets: the application
// object lives on main's stack, around all the benchmarks, on Qt's offscreen
// platform unless another one is asked for.
#include "fakes/OffscreenPlatform.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    mirutana::testing::useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
