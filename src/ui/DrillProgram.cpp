/*
 * Sets up and runs the desktop drill. It starts Qt, creates the clock, random source and file
 * system the drill works through, and builds the window and a drill over the window's screen. It
 * binds the two, runs the window's load step, then shows the window and enters the event loop.
 */
#include "ui/DrillProgram.h"

#include "app/Drill.h"
#include "platform/SeededRandom.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFileSystem.h"
#include "ui/DrillBinding.h"
#include "ui/Form1.h"
#include "ui/ShellBinding.h"

#include <QApplication>
#include <QGuiApplication>

namespace mirutana {

int DrillProgram::run(int &argc, char *argv[], const std::function<void(QWidget &)> &beforeShow) {
    QApplication app(argc, argv);
    // The names give the data folder that stands in for the record drives.
    QCoreApplication::setOrganizationName("mirutana");
    QCoreApplication::setApplicationName("mirutana");
    QGuiApplication::setDesktopFileName("mirutana");

    QtClock clock;
    SeededRandom random;
    QtFileSystem files;

    Form1 form;
    // The form must exist first: the drill is built over the screen the form's constructor makes.
    Drill drill(form.screen(), clock, random, files);
    DrillBinding::bind(form, drill);
    ShellBinding::bind(form, files);
    // Runs after both bindings, and calls the start-up hook only if one has been set.
    form.Form_Load();
    // Lets a caller act on the built, loaded window before it first appears; an empty function is
    // skipped.
    if (beforeShow) beforeShow(form);
    form.show();
    return app.exec();
}

} // namespace mirutana
