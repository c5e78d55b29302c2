#include "summary/StruggleTable.h"

#include "summary/NumberItem.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"
#include "summary/core/FigureText.h"

#include <QHeaderView>

#include <algorithm>

namespace mirutana::summary {
namespace {

QTableWidgetItem *percentItem(int n, int of) {
    return new NumberItem(of == 0 ? QString() : qs(FigureText::percent(n, of)) + QLatin1Char('%'),
                          of == 0 ? -1 : static_cast<double>(n) / of);
}

} // namespace

StruggleTable::StruggleTable(QWidget *parent) : ReadOnlyTable(parent) {
    horizontalHeader()->setStretchLastSection(true);
}

void StruggleTable::showClasses(const Summary &summary, const std::vector<std::size_t> &classes) {
    setSortingEnabled(false);
    clear();
    const QStringList captions{QStringLiteral("クラス"),           QStringLiteral("レベル"),
                               QStringLiteral("取り組んだ\n児童"), QStringLiteral("つまずいて\nいる児童"),
                               QStringLiteral("問題数"),           QStringLiteral("○の\n割合"),
                               QStringLiteral("×の\n割合"),        QStringLiteral("1問の\n時間(秒)"),
                               QStringLiteral("小数点の\n位置"),   QStringLiteral("つまずいている児童の名前")};
    setColumnCount(static_cast<int>(captions.size()));
    setHorizontalHeaderLabels(captions);

    struct Line {
        const ClassSummary *group;
        int level;
    };
    std::vector<Line> lines;
    for (std::size_t c : classes)
        for (int level = 1; level <= PupilSummary::kLevels; ++level)
            if (summary.classes[c].levels[static_cast<std::size_t>(level)].pupils > 0)
                lines.push_back({&summary.classes[c], level});
    // Most pupils struggling first.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        const ClassLevel &la = a.group->levels[static_cast<std::size_t>(a.level)];
        const ClassLevel &lb = b.group->levels[static_cast<std::size_t>(b.level)];
        return la.strugglingShare() > lb.strugglingShare();
    });

    setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const Line &line = lines[static_cast<std::size_t>(row)];
        const ClassLevel &l = line.group->levels[static_cast<std::size_t>(line.level)];
        const LevelFigures &f = l.figures;
        QStringList names;
        for (const auto &name : l.strugglingPupils) names << qs(name);
        auto *className = new QTableWidgetItem(qs(line.group->name));
        setItem(row, 0, className);
        auto *level = new NumberItem(qs(FigureText::level(line.level)), line.level);
        level->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(row, 1, level);
        setItem(row, 2, new NumberItem(QStringLiteral("%1人").arg(l.pupils), l.pupils));
        auto *struggling = new NumberItem(QStringLiteral("%1人").arg(l.struggling), l.strugglingShare());
        if (l.struggling > 0) struggling->setBackground(SummaryPalette::struggling());
        setItem(row, 3, struggling);
        setItem(row, 4, new NumberItem(QString::number(f.problems), f.problems));
        setItem(row, 5, percentItem(f.firstTry, f.problems));
        setItem(row, 6, percentItem(f.wrongThrice, f.problems));
        setItem(row, 7, new NumberItem(qs(FigureText::seconds(f.medianSeconds)), f.medianSeconds));
        setItem(row, 8, new NumberItem(QString::number(f.decimalPointErrors), f.decimalPointErrors));
        setItem(row, 9, new QTableWidgetItem(names.join(QStringLiteral("、"))));
    }
    resizeColumnsToContents();
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

} // namespace mirutana::summary
