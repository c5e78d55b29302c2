#include "ui/DrillBinding.h"

#include "drill/Drill.h"
#include "ui/AnswerBox.h"
#include "ui/BandPanel.h"
#include "ui/MainWindow.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <optional>

namespace mirutana::ui {

namespace {

// What a key pressed in an answer box types, for the drill to take, hold
// or refuse; nothing for keys that type nothing (moving the caret, Return,
// which the box reports as ﾁｪｯｸ, the window's own keys).
std::optional<drill::TypedKey> typedKey(const QKeyEvent &key) {
    if (key.key() == Qt::Key_Backspace) return drill::TypedKey::backspace();
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Delete, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine, QKeySequence::Backspace})
        if (key.matches(edit)) return drill::TypedKey::otherEdit();
    const QString text = key.text();
    if (text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isPrint(); }))
        return std::nullopt;
    return drill::TypedKey::typing(text.toStdString());
}

// Hands the keys typed into a band's answer box to the drill: the box takes
// those the drill takes at once; the drill types a held one itself later.
class TypedKeys final : public QObject {
public:
    TypedKeys(drill::Drill &drill, drill::BandNumber band, QObject *parent)
        : QObject(parent), drill_(drill), band_(band) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto key = typedKey(*static_cast<QKeyEvent *>(event));
        if (!key) return QObject::eventFilter(watched, event);
        return drill_.typeKey(band_, *key) != drill::Typing::Now;
    }

private:
    drill::Drill &drill_;
    drill::BandNumber band_;
};

} // namespace

void DrillBinding::bind(MainWindow &window, drill::Drill &drill) {
    drill::Drill *d = &drill;
    QObject::connect(&window, &MainWindow::recordViewerPressed, &window, [d] { d->openRecordViewer(); });
    QObject::connect(&window, &MainWindow::quitPressed, &window, [d] { d->quit(); });
    for (const drill::BandNumber b : drill::BandNumber::all()) {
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
        p->answerBox()->installEventFilter(new TypedKeys(drill, b, p));
    }
}

} // namespace mirutana::ui
