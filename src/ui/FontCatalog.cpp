#include "ui/FontCatalog.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>

namespace mirutana {

namespace {

QStringList candidates(FontCatalog::Face face) {
    switch (face) {
    case FontCatalog::Face::PMincho:
        return {"ＭＳ Ｐ明朝", "MS PMincho",        "IPAPMincho",          "IPAexMincho",
                "IPAMincho",   "Noto Serif CJK JP", "Source Han Serif JP", "Noto Serif JP"};
    case FontCatalog::Face::Gothic:
        return {"ＭＳ ゴシック", "MS Gothic",        "IPAGothic",         "Noto Sans Mono CJK JP",
                "VL Gothic",     "Noto Sans CJK JP", "Source Han Sans JP"};
    case FontCatalog::Face::PGothic:
        return {"ＭＳ Ｐゴシック", "MS PGothic",       "IPAPGothic",         "IPAexGothic",
                "VL PGothic",      "Noto Sans CJK JP", "Source Han Sans JP", "Noto Sans JP"};
    }
    return {};
}

} // namespace

QString FontCatalog::resolveFamily(Face face) {
    const QStringList installed = QFontDatabase::families();
    for (const QString &name : candidates(face))
        if (installed.contains(name, Qt::CaseInsensitive)) return name;

    // Any face with Japanese glyphs, a serif one first for the Mincho face.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const bool wantSerif = face == Face::PMincho;
    for (const QString &name : japanese) {
        const bool serif = name.contains("Mincho", Qt::CaseInsensitive) ||
                           name.contains("Serif", Qt::CaseInsensitive) || name.contains("明朝");
        if (serif == wantSerif) return name;
    }
    if (!japanese.isEmpty()) return japanese.front();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString FontCatalog::family(Face face) {
    static std::array<QString, 3> resolved;
    QString &name = resolved[static_cast<std::size_t>(face)];
    if (name.isEmpty()) name = resolveFamily(face);
    return name;
}

QFont FontCatalog::font(Face face, qreal points, bool bold) {
    static QHash<QString, QFont> fonts;
    const QString key = QString("%1/%2/%3").arg(static_cast<int>(face)).arg(points).arg(bold);
    const auto it = fonts.constFind(key);
    if (it != fonts.constEnd()) return *it;

    QFont f(family(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(face == Face::PMincho ? QFont::Serif : QFont::SansSerif);
    fonts.insert(key, f);
    return f;
}

} // namespace mirutana
