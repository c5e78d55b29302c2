#include "ui/ShellBinding.h"

#include "app/QuitQuestion.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QEvent>

namespace mirutana {

ShellBinding::ShellBinding(Form1 &form) : QObject(&form) {}

Form2 *ShellBinding::bind(Form1 &form, FileSystem &files) {
    auto *viewer = new Form2(files, &form);
    form.setRecordViewerHandler([viewer] { viewer->OpenViewer(); });
    form.setQuitHandler([&form] {
        if (QuitQuestion(form.screen()).ask()) endProgram();
    });
    form.installEventFilter(new ShellBinding(form));
    return viewer;
}

void ShellBinding::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

bool ShellBinding::eventFilter(QObject *watched, QEvent *event) {
    // The main window closed by its frame: the program ends with it, even
    // when some other window would keep it running.
    if (event->type() == QEvent::Close) QCoreApplication::quit();
    return QObject::eventFilter(watched, event);
}

} // namespace mirutana
