#include "summary/SummaryCommandLine.h"
#include "summary/SummaryWindow.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>

#include <cstdio>

using mirutana::summary::SummaryCommandLine;
using mirutana::summary::SummaryWindow;

int main(int argc, char **argv) {
    if (SummaryCommandLine::exportsOnly(argc, argv)) {
        // A school's script may run without a display; the PDF still needs
        // Qt's painting, which the offscreen platform gives.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return SummaryCommandLine::run(QGuiApplication::arguments(), out, err);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirutana-summary"));
    QApplication::setOrganizationName(QStringLiteral("mirutana"));
    QApplication::setApplicationDisplayName(QStringLiteral("ミルタナ 学習記録のまとめ"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirutana-summary"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mirutana")));

    const auto options = SummaryCommandLine::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(SummaryCommandLine::usage()));
        return 2;
    }
    // Without a folder on the command line, the folder of last time.
    QSettings settings;
    const QString folder =
        options.folder.isEmpty() ? settings.value(QStringLiteral("folder")).toString() : options.folder;
    SummaryWindow window;
    window.show();
    if (!folder.isEmpty() && QDir(folder).exists()) window.openFolder(folder);
    const int status = QApplication::exec();
    if (!window.watcher().folder().isEmpty()) settings.setValue(QStringLiteral("folder"), window.watcher().folder());
    return status;
}
