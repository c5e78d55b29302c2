#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace mirutana::ui {

// A panel or picture box: a plain background, optionally a picture from the
// artwork, optionally a thin border. Holds controls of its own and reports
// clicks on its free area.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString &objectName, QWidget *parent);

    // Fills the box with a colour; without one the box is transparent and
    // shows what lies beneath it.
    void setBackground(const QColor &color);
    QColor background() const { return background_; }
    // The picture, drawn at its own size from the given top-left corner and
    // rendered once for the screen's pixel ratio.
    void setPicture(const QString &artworkName, QSize size, QPoint at = {0, 0});
    // A drawing of the picture made in advance; used for as long as it suits
    // the screen's pixel ratio.
    void setRendered(const QPixmap &drawing);
    void setBorder(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor background_;
    QString picture_;
    QSize pictureSize_;
    QPoint pictureAt_;
    QPixmap rendered_;
    bool border_ = false;
    bool pressed_ = false;
};

} // namespace mirutana::ui
