#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace mirutana::ui {

class ColorButton;

// The hiragana table of a band's sign-in panel: a name by touch (or mouse)
// on a display without a keyboard. Each key edits the band's name box at
// once; "おわり" closes the table over it.
class KanaTable final : public QWidget {
    Q_OBJECT
public:
    KanaTable(QLineEdit *nameBox, QWidget *parent);

    void open();
    // The key showing a letter or mark (けす and おわり included).
    ColorButton *key(const QString &caption) const;

signals:
    void closed();

private:
    // The name after a press of the key with this caption.
    void press(const QString &key);

    QLineEdit *nameBox_;
    QLabel *name_ = nullptr;
};

} // namespace mirutana::ui
