#pragma once

// The main() of the benchmarks that drive the real widgets: the application
// object lives on main's stack, around all the benchmarks, on Qt's offscreen
// platform unless another one is asked for.
#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform warns about every top-level window it cannot give
// size hints to; that says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains("propagateSizeHints")) return;
    qtDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv) {
    qtDefaultHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
