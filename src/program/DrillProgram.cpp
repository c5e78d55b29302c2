/*
 * Builds the application, its platform services and the window, joins them to the drill and runs
 * the event loop. All of these are locals of run, so they live until exec returns and are
 * destroyed in reverse order, the drill before the view, files and clock it was given.
 */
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

namespace mirutana::program {

int DrillProgram::run(int &argc, char *argv[], const std::function<void(QWidget &)> &beforeShow) {
    // The names set below must come before QtFileSystem, whose data folder is Qt's
    // AppDataLocation, and they are derived from these names.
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
    // On --help or an unknown option, Qt prints and ends the program here.
    options.process(app);

    platform::QtClock clock;
    drill::SeededRandom random;
    platform::QtFileSystem files;
    platform::QtTimerFactory timers(clock);

    ui::MainWindow window;
    ui::BeepSound beep;
    ui::WindowView view(window, files, [&beep] { beep.play(); });
    drill::Drill drill(view, clock, random, files, timers);
    ui::DrillBinding::bind(window, drill);
    window.place();
    drill.startUp();
    // The hook sees the window placed and the drill started, but not yet shown.
    if (beforeShow) beforeShow(window);
    if (options.isSet(fullScreen))
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}

} // namespace mirutana::program
