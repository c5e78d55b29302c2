#pragma once

#include "look/Colour.h"
#include "look/Lettering.h"
#include "look/Point.h"
#include "look/Rect.h"
#include "look/Size.h"
#include "ui/FontCatalog.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// The look's values (src/look, plain C++) as Qt's: the window places,
// paints and letters its widgets by these.
namespace mirutana::ui {

constexpr QPoint qt(const look::Point &p) { return {p.x, p.y}; }
constexpr QSize qt(const look::Size &s) { return {s.width, s.height}; }
constexpr QRect qt(const look::Rect &r) { return {r.left, r.top, r.width, r.height}; }
inline QColor qt(const look::Colour &c) { return {c.red, c.green, c.blue}; }
inline QFont qt(const look::Lettering &l) { return FontCatalog::font(l); }

} // namespace mirutana::ui
