#include "figures/SummaryCaptions.h"
#include "summary/SummaryCommandLine.h"
#include "summary/SummaryWindow.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>

#include <cstdio>

using mirutana::summary::SummaryCommandLine;
using mirutana::summary::SummaryWindow;

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv) {
    // The arguments are read before any application object exists: wrong
    // ones are told (exit 2) without a display, which Qt's window platform
    // would otherwise abort for.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const SummaryCommandLine::Options options = SummaryCommandLine::parse(arguments);
    if (!options.error.isEmpty() || options.help) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return SummaryCommandLine::run(options, out, err);
    }
    if (options.exportsOnly()) {
        // A school's script may run without a display; the PDF still needs
        // Qt's painting, which the offscreen platform gives.
        if (!hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv); // the PDF draws the window's charts
        QTextStream out(stdout);
        QTextStream err(stderr);
        return SummaryCommandLine::run(options, out, err);
    }
    if (!hasDisplay()) {
        std::fputs(qPrintable(QStringLiteral("画面がないので、まとめの画面を開けません。--csv か --pdf で書き出して"
                                             "ください。\n") +
                              SummaryCommandLine::usage()),
                   stderr);
        return SummaryCommandLine::kFailed;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirutana-summary"));
    QApplication::setOrganizationName(QStringLiteral("mirutana"));
    QApplication::setApplicationDisplayName(mirutana::figures::SummaryCaptions::title);
    QGuiApplication::setDesktopFileName(QStringLiteral("mirutana-summary"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mirutana")));

    // Without a folder on the command line, the folder of last time.
    QSettings settings;
    const QString folder =
        options.folder.isEmpty() ? settings.value(QStringLiteral("folder")).toString() : options.folder;
    SummaryWindow window;
    window.show();
    if (!folder.isEmpty()) window.openFolder(folder);
    const int status = QApplication::exec();
    if (!window.watcher().folder().isEmpty()) settings.setValue(QStringLiteral("folder"), window.watcher().folder());
    return status;
}
