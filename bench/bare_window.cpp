// The baseline of the start-up and memory figures: a bare Qt Widgets window
// of the main window's outer size with one button, reporting its first frame
// the same way as the timed program does.
#include "FirstFrameReport.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.resize(1024, 740);
    auto *button = new QPushButton("OK", &window);
    button->setGeometry(8, 8, 120, 40);
    mirutana::FirstFrameReport::install(window);
    window.show();
    return app.exec();
}
