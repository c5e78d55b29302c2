#include "ui/DrillBinding.h"

#include "drill/Drill.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <memory>

namespace mirutana {

namespace {

// Holds the keys of a band's answer box while the band's mark shows.
class HeldKeys final : public QObject {
public:
    HeldKeys(Drill &drill, BandNumber band, QObject *parent) : QObject(parent), drill_(drill), band_(band) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !drill_.markShowing(band_)) return QObject::eventFilter(watched, event);
        std::shared_ptr<QEvent> copy(event->clone());
        QPointer<QObject> box(watched);
        drill_.whenFree(band_, [box, copy] {
            if (box) QCoreApplication::sendEvent(box, copy.get());
        });
        return true;
    }

private:
    Drill &drill_;
    BandNumber band_;
};

} // namespace

void DrillBinding::bind(MainWindow &window, Drill &drill) {
    Drill *d = &drill;
    QObject::connect(&window, &MainWindow::recordViewerPressed, &window, [d] { d->openRecordViewer(); });
    QObject::connect(&window, &MainWindow::quitPressed, &window, [d] { d->quit(); });
    for (const BandNumber b : BandNumber::all()) {
        BandPanel *p = &window.bandPanel(b);
        QObject::connect(p, &BandPanel::signInPressed, p, [d, b] { d->signIn(b); });
        QObject::connect(p, &BandPanel::signInPanelClicked, p, [d, b] { d->clickSignInPanel(b); });
        QObject::connect(p, &BandPanel::levelChosen, p, [d, b](int level) { d->startLevel(b, level); });
        QObject::connect(p, &BandPanel::digitPressed, p, [d, b](int digit) { d->pressDigit(b, digit); });
        QObject::connect(p, &BandPanel::pointPressed, p, [d, b] { d->pressPoint(b); });
        QObject::connect(p, &BandPanel::clearPressed, p, [d, b] { d->clearAnswer(b); });
        QObject::connect(p, &BandPanel::answerBoxClicked, p, [d, b] { d->clickAnswerBox(b); });
        QObject::connect(p, &BandPanel::checkPressed, p, [d, b] { d->check(b); });
        QObject::connect(p, &BandPanel::previousAnswerPressed, p, [d, b] { d->recallPreviousAnswer(b); });
        QObject::connect(p, &BandPanel::menuPressed, p, [d, b] { d->backToMenu(b); });
        QObject::connect(p, &BandPanel::endBannerClosed, p, [d, b] { d->closeEndBanner(b); });
        QObject::connect(p, &BandPanel::perfectBannerClosed, p, [d, b] { d->closePerfectBanner(b); });
        p->answerBox()->installEventFilter(new HeldKeys(drill, b, p));
    }
}

} // namespace mirutana
