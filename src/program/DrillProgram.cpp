#include "program/DrillProgram.h"

#include "drill/Drill.h"
#include "drill/SeededRandom.h"
#include "platform/QtClock.h"
#include "platform/QtFileSystem.h"
#include "platform/QtSecondTimer.h"
#include "ui/BeepSound.h"
#include "ui/DrillBinding.h"
#include "ui/MainWindow.h"
#include "ui/WindowView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>

namespace mirutana {

int DrillProgram::run(int &argc, char *argv[], const std::function<void(QWidget &)> &beforeShow) {
    QApplication app(argc, argv);
    // The names give the data folder that stands in for the record drives.
    QCoreApplication::setOrganizationName("mirutana");
    QCoreApplication::setApplicationName("mirutana");
    QGuiApplication::setDesktopFileName("mirutana");

    QCommandLineParser options;
    options.setApplicationDescription("ミルタナ: three pupils multiply decimal numbers side by side.");
    options.addHelpOption();
    const QCommandLineOption fullScreen("fullscreen", "Starts in full screen (F11 leaves it and comes back).");
    options.addOption(fullScreen);
    options.process(app);

    QtClock clock;
    SeededRandom random;
    QtFileSystem files;
    QtTimerFactory timers(clock);

    MainWindow window;
    BeepSound beep;
    WindowView view(window, files, [&beep] { beep.play(); });
    Drill drill(view, clock, random, files, timers);
    DrillBinding::bind(window, drill);
    window.place();
    drill.startUp();
    if (beforeShow) beforeShow(window);
    if (options.isSet(fullScreen))
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}

} // namespace mirutana
