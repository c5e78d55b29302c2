/*
 * Checks that FontCatalog gives each of its three faces a font that covers Japanese, prefers the
 * named IPA families when the system has them, and keeps the requested point size and boldness.
 */
#include "ui/FontCatalog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace mirutana::ui {
namespace {

using Face = FontCatalog::Face;

TEST(FontCatalog, EveryFaceShowsJapaneseGlyphs) {
    for (Face face : {Face::PMincho, Face::Gothic, Face::PGothic}) {
        const QFont font = FontCatalog::font(face, 24, false);
        SCOPED_TRACE(font.family().toStdString());
        EXPECT_TRUE(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Japanese));
        const QFontMetrics metrics(font);
        // Covers hiragana, half-width katakana, a kanji, the marks used in captions, and the
        // full-width point and digit; a failure prints the code point.
        for (char32_t c : {U'あ', U'ﾚ', U'問', U'○', U'×', U'△', U'．', U'５'})
            EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
    }
}

TEST(FontCatalog, PrefersTheIpaFacesWhenInstalled) {
    const struct {
        Face face;
        const char *family;
    } cases[] = {{Face::PMincho, "IPAPMincho"}, {Face::Gothic, "IPAGothic"}, {Face::PGothic, "IPAPGothic"}};
    for (const auto &c : cases) {
        // Families absent from this system are skipped, so the check passes on machines without
        // them.
        if (!QFontDatabase::families().contains(c.family)) continue;
        EXPECT_EQ(FontCatalog::family(c.face), c.family);
        // QFontInfo reports the family actually resolved, not merely the one requested.
        EXPECT_EQ(QFontInfo(FontCatalog::font(c.face, 12, false)).family(), c.family);
    }
}

TEST(FontCatalog, KeepsPointSizeAndWeight) {
    // A fractional point size such as 21.75 must come back unrounded.
    const QFont font = FontCatalog::font(Face::PMincho, 21.75, true);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 21.75);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(FontCatalog::font(Face::PMincho, 21.75, false).bold());
    EXPECT_DOUBLE_EQ(FontCatalog::font(Face::Gothic, 15.75, true).pointSizeF(), 15.75);
}

} // namespace
} // namespace mirutana::ui
