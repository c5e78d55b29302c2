/*
 * Finds, for each face, the first installed family from the face's list of names. Failing that, it
 * takes a Japanese family of the right kind (serif or not), and then the system font. It caches
 * the chosen family per face, and each built font per face, size and weight.
 */
#include "ui/FontCatalog.h"

#include "look/DrillLettering.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>

namespace mirutana::ui {

namespace {

QStringList candidates(FontCatalog::Face face) {
    QStringList names;
    for (const char *name : look::families(face)) names.append(QString::fromUtf8(name));
    return names;
}

} // namespace

QString FontCatalog::resolveFamily(Face face) {
    const QStringList installed = QFontDatabase::families();
    for (const QString &name : candidates(face))
        if (installed.contains(name, Qt::CaseInsensitive)) return name;

    // Any face with Japanese glyphs, a serif one first for the Mincho face.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const bool wantSerif = look::isSerif(face);
    for (const QString &name : japanese) {
        // Serif is judged by name alone: a family that mentions Mincho, Serif or 明朝. Whichever of
        // the wanted kind comes first is taken.
        const bool serif = name.contains("Mincho", Qt::CaseInsensitive) ||
                           name.contains("Serif", Qt::CaseInsensitive) || name.contains("明朝");
        if (serif == wantSerif) return name;
    }
    // No family of the wanted kind: any Japanese family will do.
    if (!japanese.isEmpty()) return japanese.front();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString FontCatalog::family(Face face) {
    static std::array<QString, 3> resolved;
    QString &name = resolved[static_cast<std::size_t>(face)];
    // Resolved on first use; later calls return the stored name.
    if (name.isEmpty()) name = resolveFamily(face);
    return name;
}

QFont FontCatalog::font(Face face, qreal points, bool bold) {
    static QHash<QString, QFont> fonts;
    // The key joins face, points and bold flag, so each distinct lettering is built once and then
    // reused.
    const QString key = QString("%1/%2/%3").arg(static_cast<int>(face)).arg(points).arg(bold);
    const auto it = fonts.constFind(key);
    if (it != fonts.constEnd()) return *it;

    QFont f(family(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(look::isSerif(face) ? QFont::Serif : QFont::SansSerif);
    fonts.insert(key, f);
    return f;
}

} // namespace mirutana::ui
