#pragma once

#include <QString>
#include <QtGlobal>

namespace mirutana::testing {

namespace detail {
inline QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform warns about every top-level window it cannot give
// size hints to, and QFile about the seek on a device such as /dev/full;
// neither says anything about the program.
inline void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains("propagateSizeHints") || message.contains("sequential device")) return;
    qtDefaultHandler(type, context, message);
}
} // namespace detail

// For the programs that drive the real widgets without a display: Qt's
// offscreen platform unless another one is asked for, and without its
// noise. Call before the application object is made.
inline void useOffscreenPlatform() {
    detail::qtDefaultHandler = qInstallMessageHandler(detail::quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace mirutana::testing
