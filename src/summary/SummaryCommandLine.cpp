/*
 * Runs the summary from scripts without a window. parse turns the arguments into Options and
 * catches repeats, bad periods, empty file names and a wrong mix of folders and zips. run checks
 * them in order, scans the folder or the zips, and writes the CSV and the PDF. Each outcome maps
 * to one exit code. Progress lines go to out, or to err when an export goes to a device. periodOf
 * serves both: parse uses it to check the text, and run uses it to build the period.
 */
#include "summary/SummaryCommandLine.h"

#include "platform/NativeFolder.h"

#include "figures/ErrorReason.h"
#include "figures/SummaryTexts.h"
#include "summary/CsvFileWriter.h"
#include "summary/ExportFile.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryPdfWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace mirutana::summary {

QString SummaryCommandLine::usage() {
    return QStringLiteral(
        "使い方: mirutana-summary [--csv 出力.csv] [--pdf 出力.pdf] [--period 期間] [--class クラス名]\n"
        "                        [フォルダ | zipファイル…]\n"
        "  フォルダ      学習記録（.REC と .dat）の入ったフォルダ。下のフォルダと、中の zip も読みます\n"
        "  zipファイル   端末からわたされた zip（いくつでも）。まとめて一つのフォルダとして読みます\n"
        "  --class 名前  クラスのフォルダがない zip（records/ だけのもの）のクラス名。ないときは zip の名前の共通部分\n"
        "  --csv ファイル  まとめを CSV（UTF-8、BOM つき）に書き出して終わります\n"
        "  --pdf ファイル  まとめを PDF（クラスごと・児童ごとのページ）に書き出して終わります\n"
        "  --period 期間  まとめる期間: today（今日）、week（この1週間）、all（すべて。ないときも）、\n"
        "                2024-06-10..2024-06-16 のような日付の範囲（片方を省くと記録のあるところまで）\n"
        "  --csv も --pdf もなければ、まとめの画面を開きます\n"
        "終了コード: 0 できた、1 フォルダがない・書き出せなかった、2 引数のまちがい、\n"
        "            3 書き出したが、読めなかったファイルやフォルダがある\n");
}

SummaryCommandLine::Options SummaryCommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    // In this mode a single dash reads as a long option, so -csv works like --csv and -help like
    // --help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("file"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("file"));
    const QCommandLineOption period(QStringLiteral("period"), QString(), QStringLiteral("period"));
    const QCommandLineOption className(QStringLiteral("class"), QString(), QStringLiteral("name"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({csv, pdf, period, className, help});
    parser.addPositionalArgument(QStringLiteral("folder"), QString());

    Options options;
    // On failure the unknown options are named when there are any; otherwise the parser's own
    // message is quoted.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        options.error = unknown.isEmpty()
                            ? QStringLiteral("引数がまちがっています（%1）").arg(parser.errorText())
                            : QStringLiteral("知らないオプションです: %1").arg(unknown.join(QStringLiteral(", ")));
        return options;
    }
    options.help = parser.isSet(help);
    // The parser keeps only the last of a repeated option: a second --csv
    // would leave the first file unwritten without a word.
    for (const QCommandLineOption *option : {&csv, &pdf, &period, &className}) {
        if (parser.values(*option).size() > 1) {
            options.error = QStringLiteral("--%1 は一度だけ指定してください。").arg(option->names().front());
            return options;
        }
    }
    if (parser.isSet(period)) {
        options.period = parser.value(period);
        // Any fixed date serves here, since only whether the text reads is checked; run builds the
        // real period from its own day.
        if (!periodOf(options.period, QDate(2000, 1, 1))) {
            options.error =
                QStringLiteral("期間がわかりません: %1（today、week、all、2024-06-10..2024-06-16 のように）")
                    .arg(options.period);
            return options;
        }
    }
    options.csv = parser.value(csv);
    options.pdf = parser.value(pdf);
    // An option given with an empty value, as --csv "", is refused rather than taken as not given.
    if ((parser.isSet(csv) && options.csv.isEmpty()) || (parser.isSet(pdf) && options.pdf.isEmpty())) {
        options.error = QStringLiteral("書き出すファイルの名前がありません。");
        return options;
    }
    options.className = parser.value(className);
    const QStringList folders = parser.positionalArguments();
    const auto isZip = [](const QString &path) { return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive); };
    // The names are taken as zips only when every one ends in .zip, in any case. A folder among
    // them falls through to the checks below, where two or more names are refused.
    if (!folders.isEmpty() && std::all_of(folders.begin(), folders.end(), isZip)) {
        options.zips = folders;
        // The window follows a folder: zips in it are read with it.
        if (!options.exportsOnly())
            options.error = QStringLiteral("zip ファイルは --csv か --pdf といっしょに指定してください"
                                           "（画面では、zip の入ったフォルダを開いてください）。");
        return options;
    }
    if (folders.size() > 1) {
        options.error = QStringLiteral("フォルダはひとつだけ指定してください（zip ファイルならいくつでも）。");
        return options;
    }
    // With no name at all, folder stays empty and run reports it.
    if (!folders.isEmpty()) options.folder = folders.front();
    return options;
}

std::optional<figures::SummaryPeriod> SummaryCommandLine::periodOf(const QString &text, QDate today) {
    // Turns a QDate into a day of the standard chrono calendar, the type SummaryPeriod takes.
    const auto dayOf = [](QDate date) {
        return std::chrono::sys_days{std::chrono::year{date.year()} /
                                     std::chrono::month{static_cast<unsigned>(date.month())} /
                                     std::chrono::day{static_cast<unsigned>(date.day())}};
    };
    // The text is trimmed and lowercased first, so " Week " and "TODAY" are accepted.
    const QString period = text.trimmed().toLower();
    if (period == QLatin1String("all")) return figures::SummaryPeriod::all();
    if (period == QLatin1String("today")) return figures::SummaryPeriod::day(dayOf(today));
    if (period == QLatin1String("week")) return figures::SummaryPeriod::week(dayOf(today));
    const qsizetype dots = period.indexOf(QLatin1String(".."));
    // Exactly one ".." must be present: "2024-06-10" alone or "a..b..c" gives nothing.
    if (dots < 0 || period.indexOf(QLatin1String(".."), dots + 2) >= 0) return std::nullopt;
    // An end is a date, or left out to reach as far as the records go.
    const auto end = [&](const QString &part, bool &ok) -> std::optional<std::chrono::sys_days> {
        // An empty part is fine and yields no day. Otherwise slashes become dashes and yyyy-M-d
        // reads it, so 2024/6/10 and 2024-06-10 both give 10 June 2024; anything else clears ok.
        ok = true;
        if (part.isEmpty()) return std::nullopt;
        QString iso = part;
        iso.replace(QLatin1Char('/'), QLatin1Char('-'));
        const QDate date = QDate::fromString(iso, QStringLiteral("yyyy-M-d"));
        ok = date.isValid();
        return ok ? std::optional(dayOf(date)) : std::nullopt;
    };
    bool fromOk = false, toOk = false;
    const auto from = end(period.left(dots), fromOk);
    const auto to = end(period.mid(dots + 2), toOk);
    // A side that fails to read gives nothing, and so does ".." with both sides empty.
    if (!fromOk || !toOk || (!from && !to)) return std::nullopt;
    if (from && to) return figures::SummaryPeriod::between(*from, *to);
    // With one end open, "2024-06-10.." keeps the start and leaves the end unset.
    return figures::SummaryPeriod{from, to};
}

int SummaryCommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    return run(parse(arguments), out, err);
}

int SummaryCommandLine::run(const Options &options, QTextStream &out, QTextStream &err) {
    RecordFolderScanner scanner;
    return run(options, scanner, out, err);
}

int SummaryCommandLine::run(const Options &options, RecordFolderScanner &scanner, QTextStream &out, QTextStream &err) {
    // The checks run in order and the first that fails decides the code. An argument error gives 2
    // with the usage, help gives 0, no folder or zip gives 2, a missing zip gives 1, and a folder
    // that is not a directory gives 1.
    if (!options.error.isEmpty()) {
        err << options.error << '\n' << usage();
        return kWrongArguments;
    }
    if (options.help) {
        out << usage();
        return kDone;
    }
    if (options.folder.isEmpty() && options.zips.isEmpty()) {
        err << QStringLiteral("学習記録のフォルダを指定してください。\n") << usage();
        return kWrongArguments;
    }
    for (const QString &zip : options.zips) {
        if (!QFileInfo(zip).isFile()) {
            err << QStringLiteral("zip ファイルがありません: %1\n").arg(zip);
            return kFailed;
        }
    }
    if (options.zips.isEmpty() && !QFileInfo(options.folder).isDir()) {
        // A name too long or a folder on the way without rights is no
        // missing folder.
        const int error = platform::NativeFolder::lookUpError(QFile::encodeName(options.folder));
        // A lookUpError of 0 or ENOENT counts as missing. Any other code, such as no rights on a
        // folder on the way, is reported with its reason.
        if (error == 0 || error == ENOENT)
            err << QStringLiteral("フォルダがありません: %1\n").arg(options.folder);
        else
            err << QStringLiteral("フォルダを開けません: %1（%2）\n")
                       .arg(options.folder, QString::fromStdString(figures::ErrorReason::of(error)));
        return kFailed;
    }
    // An export into a device such as /dev/stdout keeps the messages out of
    // its way: they go to stderr then.
    const auto isDevice = [](const QString &path) {
        const QFileInfo info(path);
        // A path that exists and is neither a plain file nor a folder, as /dev/stdout, counts as a
        // device; an empty path never does.
        return !path.isEmpty() && info.exists() && !info.isFile() && !info.isDir();
    };
    QTextStream &note = isDevice(options.csv) || isDevice(options.pdf) ? err : out;

    figures::SummaryOptions summaryOptions;
    // parse has already checked the text, and the default "all" always reads. The day comes from
    // options.today when set, else from the clock.
    summaryOptions.period = *periodOf(options.period, options.today.value_or(QDate::currentDate()));
    scanner.setClassName(options.className);
    const figures::Summary summary = options.zips.isEmpty() ? scanner.scan(options.folder, summaryOptions)
                                                            : scanner.scanZips(options.zips, summaryOptions);
    int status = kDone;
    if (summary.folderMissing) {
        // Nothing read from a folder that went is trusted: no export is
        // written over an older one.
        err << QStringLiteral("読んでいる途中でフォルダがなくなりました。何も書き出していません: %1\n")
                   .arg(options.folder);
        return kFailed;
    }
    // Each unread file goes to err with its reason, and the exports below still run on the rest.
    for (const figures::UnreadFile &file : summary.unreadFiles)
        err << QStringLiteral("読めませんでした: %1（%2）\n")
                   .arg(QString::fromStdString(file.path), QString::fromStdString(file.reason));
    const QString partly =
        summary.complete() ? QString() : QStringLiteral("（読めなかったものを除いた、一部のまとめです）");

    const auto report = [&](const QString &kind, const QString &path, const QString &error) {
        if (error.isEmpty()) {
            note << QStringLiteral("%1 を書き出しました: %2%3\n").arg(kind, path, partly);
        } else {
            err << QStringLiteral("%1 を書き出せませんでした: %2（%3）\n").arg(kind, path, error);
            // A failed export marks the run failed but does not stop the other export.
            status = kFailed;
        }
    };
    // The CSV is written before the PDF, and a failed PDF leaves it in place.
    if (!options.csv.isEmpty()) report(QStringLiteral("CSV"), options.csv, CsvFileWriter::write(summary, options.csv));
    if (!options.pdf.isEmpty()) {
        // Zips named alone are shown by the folder of the first.
        const QString shown = options.zips.isEmpty() ? QDir(options.folder).absolutePath()
                                                     : QFileInfo(options.zips.front()).absolutePath();
        // The PDF names its pages after this folder; for zips, that is the folder holding the
        // first zip.
        const QByteArray pdf = SummaryPdfWriter::render(summary, shown);
        // An empty render counts as a failure with its own message, and no file is saved for it.
        report(QStringLiteral("PDF"), options.pdf,
               pdf.isEmpty() ? QStringLiteral("PDF を作れませんでした") : ExportFile::save(options.pdf, pdf));
    }
    if (summary.handIns)
        note << QString::fromStdString(figures::SummaryTexts::handIns(*summary.handIns, summary.pupils.size())) << '\n';
    note << QStringLiteral("児童 %1人、セット %2、記録ファイル %3、写しファイル %4、読めなかった行 %5、"
                           "読めなかったファイル・フォルダ %6\n")
                .arg(summary.pupils.size())
                .arg(summary.sets)
                .arg(summary.recordFiles)
                .arg(summary.copyFiles)
                .arg(summary.unreadableLines)
                .arg(summary.unreadFiles.size());
    // A failed export (1) wins over unread files. Code 3 comes only when every requested export
    // was written but the summary lacks some files.
    if (status == kDone && !summary.complete()) status = kIncomplete;
    return status;
}

} // namespace mirutana::summary
