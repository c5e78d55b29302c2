#include "ui/KanaTable.h"
#include "fakes/TempFolder.h"
#include "reliability/WindowHarness.h"
#include "ui/ColorButton.h"

#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

namespace mirutana::testing {
namespace {

// On a touch screen a pupil without a keyboard writes a name with the
// table, by touch, and starts a set with it.
TEST(KanaTable, FillsTheNameAndASetStartsWithIt) {
    static QPointingDevice *screen = QTest::createTouchDevice();
    TempFolder tmp;
    WindowHarness w(tmp.path());
    // On a large display, the drill one and a half times its size.
    w.window.resize(1536, 1110);
    QApplication::processEvents();
    ui::BandPanel &band = w.panel(2);
    ASSERT_TRUE(band.kanaButton()->isVisible());
    const auto tap = [&](QWidget *control) {
        const QPoint at = control->mapTo(&w.window, control->rect().center());
        QTest::touchEvent(&w.window, screen).press(0, at);
        QTest::touchEvent(&w.window, screen).release(0, at);
    };
    tap(band.kanaButton());
    ASSERT_TRUE(band.kanaTable()->isVisible());
    EXPECT_EQ(band.kanaTable()->size(), QSize(1142, 320)); // the panel's 761 × 213, enlarged
    for (const char *key : {"し", "゛", "ろ", "う", "も", "けす", "き", "よ", "小"})
        tap(band.kanaTable()->key(QString::fromUtf8(key)));
    EXPECT_EQ(band.nameBox()->text(), "じろうきょ");
    EXPECT_EQ(w.panel(1).nameBox()->text(), ""); // the table writes its own band's name only
    tap(band.kanaTable()->key("おわり"));
    EXPECT_FALSE(band.kanaTable()->isVisible());

    tap(band.startButton());
    EXPECT_TRUE(band.panelShown(drill::DrillView::Panel::LevelMenu));
    EXPECT_NE(QString::fromStdString(w.state(2).recordPaths().record).indexOf("じろうきょ"), -1)
        << w.state(2).recordPaths().record;
}

} // namespace
} // namespace mirutana::testing
