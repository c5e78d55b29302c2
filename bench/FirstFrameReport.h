#pragma once

#include <QObject>

class QWidget;

namespace mirutana {

// For timing the start-up from outside: prints "first-frame <ns> <cpu-ns>"
// on standard output once the window's first frame has been painted and put
// on the screen: the steady clock and the processor time the process has
// used, in nanoseconds. Only the benchmark's programs install it.
class FirstFrameReport final : public QObject {
public:
    static void install(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstFrameReport(QWidget &window);
};

} // namespace mirutana
