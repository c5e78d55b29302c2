/*
 * Fits the window into the screen's available area on opening and saves its geometry on closing,
 * under one settings key. restore applies the saved geometry and caps the size so that window and
 * frame fit. It then keeps a restored frame already inside the area, centres a new one, or moves
 * either back inside.
 */
#include "summary/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace mirutana::summary {
namespace {

const char *const kKey = "window/geometry";
// Room for the frame the window manager adds around the window.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

} // namespace

void WindowPlacement::restore(QWidget &window, QSize preferred) {
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QSettings settings;
    const bool restored = window.restoreGeometry(settings.value(QLatin1String(kKey)).toByteArray());
    const QRect area = screen->availableGeometry();
    // Never less than 320 by 240, even on a very small area.
    const QSize room = (area.size() - QSize(kFrameWidth, kFrameHeight)).expandedTo(QSize(320, 240));
    const QSize size = (restored ? window.size() : preferred).boundedTo(room);
    if (window.size() != size) window.resize(size);
    // Position and size with the window manager's frame added, since that is what must fit.
    QRect frame(restored ? window.pos() : QPoint(), size + QSize(kFrameWidth, kFrameHeight));
    if (restored && area.contains(frame)) return; // where it was left
    if (!restored) frame.moveCenter(area.center());
    // Wholly on the screen: back inside where it would cross an edge.
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    window.move(frame.topLeft());
}

void WindowPlacement::save(const QWidget &window) {
    QSettings settings;
    settings.setValue(QLatin1String(kKey), window.saveGeometry());
}

} // namespace mirutana::summary
