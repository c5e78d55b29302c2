#pragma once

#include "platform/FileSystem.h"

#include <QObject>

namespace mirutana {

class Form1;
class Form2;

// The main window's ways out and its record viewer: "終わる" asks everyone
// and ends the program on Yes, the frame's close button ends it without a
// question, and "学習記録を見る" opens the viewer.
class ShellBinding final : public QObject {
    Q_OBJECT

public:
    // Plugs all three into the window. The viewer window is made at its
    // first opening and then owned by the main window: many lessons never
    // open it, and made at start-up it would cost the start a text box, a
    // list and two more fonts.
    static void bind(Form1 &form, FileSystem &files);

    // The viewer once it has been opened; nullptr before.
    static Form2 *viewer(Form1 &form);

    // Ends the program at once: every window closes and the event loop
    // stops. Nothing is written; every record file was closed by the event
    // that wrote to it.
    static void endProgram();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ShellBinding(Form1 &form);
};

} // namespace mirutana
