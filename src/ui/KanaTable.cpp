/*
 * Builds a white panel of hiragana keys in columns, with a name display, a delete key and a done
 * key, and keeps it hidden. open() copies the band's name box into the display and shows the panel
 * on top. Each key press sends the box's text and the key's caption through
 * drill::KanaEditing::press and writes the result to both the box and the display. The done key
 * hides the panel and emits closed().
 */
#include "ui/KanaTable.h"

#include "drill/KanaEditing.h"
#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "ui/ColorButton.h"
#include "ui/DrillScale.h"
#include "ui/LookQt.h"

#include <QLabel>
#include <QLineEdit>

namespace mirutana::ui {

namespace {

using namespace look;

} // namespace

KanaTable::KanaTable(QLineEdit *nameBox, QWidget *parent) : QWidget(parent), nameBox_(nameBox) {
    setObjectName("kanaTable");
    DrillScale::setGeometry(this, QRect(QPoint(0, 0), qt(kPanelSize)));
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    for (std::size_t column = 0; column < kKanaColumns.size(); ++column) {
        const QString letters = QString::fromUtf8(kKanaColumns[column]);
        for (int row = 0; row < letters.size(); ++row) {
            const QString letter = letters.mid(row, 1);
            // A full-width space marks an empty cell: no key is made there, but the rows below it
            // keep their places.
            if (letter == "　") continue;
            // The object name kana_<letter> is what key() looks up; the last column gets a
            // different colour from the rest.
            auto *key = new ColorButton(QString("kana_%1").arg(letter), letter,
                                        column + 1 == kKanaColumns.size() ? qt(kPaleCyan) : qt(kApricot),
                                        FontCatalog::font(kKanaKeyLettering), this);
            // Example: column 2, row 3 sits two pitch widths to the right of the grid's corner and
            // three pitch heights below it.
            DrillScale::setGeometry(key,
                                    QRect(qt(kKanaGridAt) + QPoint(qt(kKanaKeyPitch).width() * static_cast<int>(column),
                                                                   qt(kKanaKeyPitch).height() * row),
                                          qt(kKanaKeySize)));
            connect(key, &QPushButton::clicked, this, [this, letter] { press(letter); });
        }
    }

    name_ = new QLabel(this);
    name_->setObjectName("kanaName");
    DrillScale::setGeometry(name_, qt(kKanaNamePlace));
    DrillScale::setFont(name_, FontCatalog::font(kKanaNameLettering));
    name_->setFrameShape(QFrame::Box);

    auto *erase = new ColorButton("kana_けす", kKanaDeleteKey, qt(kPaleRed), this);
    DrillScale::setGeometry(erase, qt(kKanaDeletePlace));
    connect(erase, &QPushButton::clicked, this, [this] { press("けす"); });

    auto *done = new ColorButton("kana_おわり", kKanaDoneKey, qt(kPaleGreen), this);
    DrillScale::setGeometry(done, qt(kKanaDonePlace));
    connect(done, &QPushButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // The table stays hidden until open() is called.
    hide();
}

void KanaTable::open() {
    name_->setText(nameBox_->text());
    // The keyboard has nothing to do in a box the table covers.
    if (nameBox_->hasFocus()) nameBox_->clearFocus();
    // raise() puts the table above its sibling widgets, so it covers the name box.
    raise();
    show();
}

ColorButton *KanaTable::key(const QString &caption) const {
    return findChild<ColorButton *>(QString("kana_%1").arg(caption), Qt::FindDirectChildrenOnly);
}

void KanaTable::press(const QString &key) {
    const QString text =
        QString::fromStdString(drill::KanaEditing::press(nameBox_->text().toStdString(), key.toStdString()));
    // The box holds the name; the label only repeats it so the pupil can see it on the table.
    nameBox_->setText(text);
    name_->setText(text);
}

} // namespace mirutana::ui
