/*
 * Turns watcher state and figures into the window's texts. folderStatus fills a SummaryTexts::Look
 * from the watcher and lets SummaryTexts word it. mistakes builds the HTML for the mistakes tab.
 */
#include "summary/WindowTexts.h"

#include "figures/FigureText.h"
#include "figures/SummaryTexts.h"
#include "summary/QtText.h"
#include "summary/RecordFolderWatcher.h"

#include <QDir>

namespace mirutana::summary {

QString WindowTexts::folderStatus(const RecordFolderWatcher &watcher, bool &warn) {
    // An invalid time (never read or looked at) gives an empty string; otherwise seconds since
    // midnight, e.g. 09:05:30 gives 32730.
    const auto time = [](const QDateTime &at) {
        return at.isValid() ? figures::SummaryTexts::timeOfDay(at.time().msecsSinceStartOfDay() / 1000) : std::string();
    };
    figures::SummaryTexts::Look look;
    look.folder = QDir::toNativeSeparators(watcher.folder()).toStdString();
    look.readAt = time(watcher.readAt());
    look.lookedAt = time(watcher.lookedAt());
    look.missing = watcher.folderMissing();
    look.reading = watcher.reading();
    look.slow = watcher.slow();
    look.readingForMs = watcher.readingFor();
    return qs(figures::SummaryTexts::folderStatus(watcher.summary(), look, warn));
}

QString WindowTexts::keyFigures(const figures::LevelFigures &f) { return qs(figures::SummaryTexts::keyFigures(f)); }

QString WindowTexts::mistakes(const QString &pupil, const figures::SummaryPeriod &period,
                              const PupilSetReader::Mistakes &mistakes) {
    // Text from the files is escaped so that characters such as < show as themselves in the HTML.
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(qs(figures::SummaryTexts::mistakesTitle(pupil.toStdString(), period)).toHtmlEscaped());
    // The no-mistakes line appears only when the total is zero.
    if (mistakes.digest.total() == 0) html += QStringLiteral("<p>%1</p>").arg(qs(figures::SummaryTexts::noMistakes()));
    for (const figures::MistakeDigest::Group &group : mistakes.digest.groups()) {
        html +=
            QStringLiteral("<p><b>%1</b>　%2</p>")
                .arg(qs(figures::MistakeDigest::caption(group.kind)), qs(figures::SummaryTexts::times(group.count)));
        // A group without examples shows only its caption and count.
        if (group.examples.empty()) continue;
        html += QStringLiteral("<ul>");
        for (const figures::MistakeDigest::Example &e : group.examples)
            html += QStringLiteral("<li>%1　%2 = <b>%3</b> のところ <b style='color:#c0392b'>%4</b></li>")
                        .arg(qs(figures::FigureText::shortDate(e.date)), qs(e.problem).toHtmlEscaped(),
                             qs(e.rightAnswer).toHtmlEscaped(), qs(e.typed).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    // Files that could not be read again are named in red at the foot.
    if (!mistakes.unread.isEmpty()) {
        std::vector<std::string> files;
        for (const QString &file : mistakes.unread) files.push_back(file.toStdString());
        html += QStringLiteral("<p style='color:#c0392b'>%1</p>")
                    .arg(qs(figures::SummaryTexts::filesNotReadAgain(files)).toHtmlEscaped());
    }
    return html;
}

} // namespace mirutana::summary
