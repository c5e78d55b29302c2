#include "summary/WindowTexts.h"

#include "figures/FigureText.h"
#include "summary/QtText.h"
#include "summary/RecordFolderWatcher.h"

#include <QDir>

namespace mirutana::summary {

QString WindowTexts::folderStatus(const RecordFolderWatcher &watcher, bool &warn) {
    const Summary &summary = watcher.summary();
    const QString read = watcher.readAt().time().toString(QStringLiteral("H:mm:ss"));
    const QString looked = watcher.lookedAt().time().toString(QStringLiteral("H:mm:ss"));
    QString text = QStringLiteral("%1 ・ %2 ・ 記録ファイル %3 ・ 写しファイル %4 ・ セット %5 ・ 読めなかった行 %6")
                       .arg(QDir::toNativeSeparators(watcher.folder()), qs(FigureText::period(summary.period)))
                       .arg(summary.recordFiles)
                       .arg(summary.copyFiles)
                       .arg(summary.sets)
                       .arg(summary.unreadableLines);
    warn = true;
    if (watcher.folderMissing()) {
        text = QStringLiteral("フォルダが見つかりません: %1 ・ 下は %2 に読んだときのまとめです。フォルダがもどると"
                              "読み直します（最後に見たのは %3）")
                   .arg(QDir::toNativeSeparators(watcher.folder()), read.isEmpty() ? QStringLiteral("—") : read,
                        looked.isEmpty() ? QStringLiteral("—") : looked);
    } else if (!summary.unreadFiles.empty()) {
        text += QStringLiteral(
                    " ・ 読めなかったファイル・フォルダ %1（その分が欠けた、一部のまとめです）・ %2 に読みました")
                    .arg(summary.unreadFiles.size())
                    .arg(read);
    } else if (!looked.isEmpty()) {
        text += QStringLiteral(" ・ フォルダの変化を見ています（最後に見たのは %1）").arg(looked);
        warn = false;
    } else {
        warn = false;
    }
    if (watcher.slow()) {
        text = QStringLiteral("フォルダの応答が遅くなっています（%1 秒たっても読み終わりません）・ ")
                   .arg(watcher.readingFor() / 1000) +
               text;
        warn = true;
    } else if (watcher.reading() && looked.isEmpty()) {
        text = QStringLiteral("読んでいます… ・ ") + text;
    }
    return text;
}

QString WindowTexts::keyFigures(const LevelFigures &f) {
    if (f.problems == 0) return QStringLiteral("まだ答えた問題がありません");
    QString text =
        QStringLiteral("問題 %1 ・ ○ 1回目で正解 %2% ・ △ 2回目以降 %3% ・ × 3回まちがい %4%")
            .arg(f.problems)
            .arg(qs(FigureText::percent(f.firstTry, f.problems)), qs(FigureText::percent(f.later, f.problems)),
                 qs(FigureText::percent(f.wrongThrice, f.problems)));
    text += QStringLiteral(" ・ 小数点の位置のまちがい %1回").arg(f.decimalPointErrors);
    if (f.lastDate) text += QStringLiteral(" ・ 最後の日 %1").arg(qs(FigureText::date(f.lastDate)));
    return text;
}

QString WindowTexts::mistakes(const QString &pupil, const SummaryPeriod &period,
                              const PupilSetReader::Mistakes &mistakes) {
    QString html =
        QStringLiteral("<h3>%1 のまちがいの種類（%2）</h3>").arg(pupil.toHtmlEscaped(), qs(FigureText::period(period)));
    if (mistakes.digest.total() == 0) html += QStringLiteral("<p>まちがえた答えはありません。</p>");
    for (const MistakeDigest::Group &group : mistakes.digest.groups()) {
        html += QStringLiteral("<p><b>%1</b>　%2回</p>").arg(qs(MistakeDigest::caption(group.kind))).arg(group.count);
        if (group.examples.empty()) continue;
        html += QStringLiteral("<ul>");
        for (const MistakeDigest::Example &e : group.examples)
            html += QStringLiteral("<li>%1　%2 = <b>%3</b> のところ <b style='color:#c0392b'>%4</b></li>")
                        .arg(qs(FigureText::shortDate(e.date)), qs(e.problem).toHtmlEscaped(),
                             qs(e.rightAnswer).toHtmlEscaped(), qs(e.typed).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    if (!mistakes.unread.isEmpty())
        html += QStringLiteral("<p style='color:#c0392b'>読み直せなかったファイル: %1</p>")
                    .arg(mistakes.unread.join(QStringLiteral("、")).toHtmlEscaped());
    return html;
}

} // namespace mirutana::summary
