#include "summary/StruggleTable.h"

#include "figures/FigureText.h"
#include "summary/QtText.h"
#include "summary/SummaryPalette.h"
#include "summary/TableItems.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <algorithm>

namespace mirutana::summary {
namespace {

QStandardItem *percentItem(int n, int of) {
    return TableItems::number(of == 0 ? QString() : qs(FigureText::percent(n, of)) + QLatin1Char('%'),
                              of == 0 ? -1 : static_cast<double>(n) / of);
}

} // namespace

StruggleTable::StruggleTable(QWidget *parent) : ReadOnlyTable(parent) {
    horizontalHeader()->setStretchLastSection(true);
}

void StruggleTable::showClasses(const Summary &summary, const std::vector<std::size_t> &classes) {
    setSortingEnabled(false);
    items()->clear();
    items()->setHorizontalHeaderLabels({QStringLiteral("クラス"), QStringLiteral("レベル"),
                                        QStringLiteral("取り組んだ\n児童"), QStringLiteral("つまずいて\nいる児童"),
                                        QStringLiteral("問題数"), QStringLiteral("○の\n割合"),
                                        QStringLiteral("×の\n割合"), QStringLiteral("1問の\n時間(秒)"),
                                        QStringLiteral("小数点の\n位置"), QStringLiteral("つまずいている児童の名前")});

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

    for (const Line &line : lines) {
        const ClassLevel &l = line.group->levels[static_cast<std::size_t>(line.level)];
        const LevelFigures &f = l.figures;
        QStringList names;
        for (const auto &name : l.strugglingPupils) names << qs(name);
        QStandardItem *level = TableItems::number(qs(FigureText::level(line.level)), line.level);
        level->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QStandardItem *struggling = TableItems::number(QStringLiteral("%1人").arg(l.struggling), l.strugglingShare());
        if (l.struggling > 0) struggling->setBackground(SummaryPalette::struggling());
        items()->appendRow({TableItems::text(qs(line.group->name)), level,
                            TableItems::number(QStringLiteral("%1人").arg(l.pupils), l.pupils), struggling,
                            TableItems::number(QString::number(f.problems), f.problems),
                            percentItem(f.firstTry, f.problems), percentItem(f.wrongThrice, f.problems),
                            TableItems::number(qs(FigureText::seconds(f.medianSeconds)), f.medianSeconds),
                            TableItems::number(QString::number(f.decimalPointErrors), f.decimalPointErrors),
                            TableItems::text(names.join(QStringLiteral("、")))});
    }
    resizeColumnsToContents();
    sortable();
}

} // namespace mirutana::summary
