#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

// The widgets need an application object; without a display they draw on
// Qt's offscreen platform.
namespace {

QtMessageHandler qtDefault = nullptr;

// The offscreen platform warns about every top-level window it cannot give
// size hints to; that says nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains("propagateSizeHints")) return;
    qtDefault(type, context, message);
}

} // namespace

int main(int argc, char **argv) {
    qtDefault = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
