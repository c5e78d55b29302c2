// The drill program: one main window for three pupils.
#include "app/Drill.h"
#include "platform/SeededRandom.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtFileSystem.h"
#include "ui/DrillBinding.h"
#include "ui/FirstFrameReport.h"
#include "ui/Form1.h"
#include "ui/ShellBinding.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The names give the data folder that stands in for the record drives.
    QCoreApplication::setOrganizationName("mirutana");
    QCoreApplication::setApplicationName("mirutana");
    QGuiApplication::setDesktopFileName("mirutana");

    mirutana::QtClock clock;
    mirutana::SeededRandom random;
    mirutana::QtFileSystem files;

    mirutana::Form1 form;
    mirutana::Drill drill(form.screen(), clock, random, files);
    mirutana::DrillBinding::bind(form, drill);
    mirutana::ShellBinding::bind(form, files);
    form.Form_Load();
    mirutana::FirstFrameReport::installIfAsked(form);
    form.show();
    return app.exec();
}
