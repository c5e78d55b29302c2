#include "FirstFrameReport.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace mirutana {

void FirstFrameReport::install(QWidget &window) { window.installEventFilter(new FirstFrameReport(window)); }

FirstFrameReport::FirstFrameReport(QWidget &window) : QObject(&window) {}

bool FirstFrameReport::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    watched->removeEventFilter(this);
    // The window's own paint comes first; its children are painted and the
    // whole frame is flushed to the screen before the queued call runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            const auto processor = static_cast<long long>(std::clock()) * (1000000000LL / CLOCKS_PER_SEC);
            std::printf("first-frame %lld %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                        processor);
            std::fflush(stdout);
            deleteLater();
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace mirutana
