#include "ui/ShellBinding.h"

#include "app/QuitQuestion.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QEvent>

namespace mirutana {

ShellBinding::ShellBinding(Form1 &form) : QObject(&form) {}

void ShellBinding::bind(Form1 &form, FileSystem &files) {
    form.setRecordViewerHandler([&form, &files] {
        Form2 *made = viewer(form);
        if (made == nullptr) made = new Form2(files, &form);
        made->OpenViewer();
    });
    form.setQuitHandler([&form] {
        if (QuitQuestion(form.screen()).ask()) endProgram();
    });
    form.installEventFilter(new ShellBinding(form));
}

Form2 *ShellBinding::viewer(Form1 &form) { return form.findChild<Form2 *>(QString(), Qt::FindDirectChildrenOnly); }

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
