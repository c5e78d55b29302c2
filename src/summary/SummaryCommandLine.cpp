#include "summary/SummaryCommandLine.h"

#include "summary/CsvFileWriter.h"
#include "summary/ExportFile.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryPdfWriter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace mirutana::summary {

QString SummaryCommandLine::usage() {
    return QStringLiteral("使い方: mirutana-summary [--csv 出力.csv] [--pdf 出力.pdf] [フォルダ]\n"
                          "  フォルダ      学習記録（.REC と .dat）の入ったフォルダ。下のフォルダも読みます\n"
                          "  --csv ファイル  まとめを CSV（UTF-8、BOM つき）に書き出して終わります\n"
                          "  --pdf ファイル  まとめを PDF（クラスごと・児童ごとのページ）に書き出して終わります\n"
                          "  --csv も --pdf もなければ、まとめの画面を開きます\n"
                          "終了コード: 0 できた、1 フォルダがない・書き出せなかった、2 引数のまちがい、\n"
                          "            3 書き出したが、読めなかったファイルやフォルダがある\n");
}

SummaryCommandLine::Options SummaryCommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("file"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("file"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({csv, pdf, help});
    parser.addPositionalArgument(QStringLiteral("folder"), QString());

    Options options;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        options.error = unknown.isEmpty()
                            ? QStringLiteral("引数がまちがっています（%1）").arg(parser.errorText())
                            : QStringLiteral("知らないオプションです: %1").arg(unknown.join(QStringLiteral(", ")));
        return options;
    }
    options.help = parser.isSet(help);
    options.csv = parser.value(csv);
    options.pdf = parser.value(pdf);
    if ((parser.isSet(csv) && options.csv.isEmpty()) || (parser.isSet(pdf) && options.pdf.isEmpty())) {
        options.error = QStringLiteral("書き出すファイルの名前がありません。");
        return options;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        options.error = QStringLiteral("フォルダはひとつだけ指定してください。");
        return options;
    }
    if (!folders.isEmpty()) options.folder = folders.front();
    return options;
}

int SummaryCommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    return run(parse(arguments), out, err);
}

int SummaryCommandLine::run(const Options &options, QTextStream &out, QTextStream &err) {
    RecordFolderScanner scanner;
    return run(options, scanner, out, err);
}

int SummaryCommandLine::run(const Options &options, RecordFolderScanner &scanner, QTextStream &out, QTextStream &err) {
    if (!options.error.isEmpty()) {
        err << options.error << '\n' << usage();
        return kWrongArguments;
    }
    if (options.help) {
        out << usage();
        return kDone;
    }
    if (options.folder.isEmpty()) {
        err << QStringLiteral("学習記録のフォルダを指定してください。\n") << usage();
        return kWrongArguments;
    }
    if (!QFileInfo(options.folder).isDir()) {
        err << QStringLiteral("フォルダがありません: %1\n").arg(options.folder);
        return kFailed;
    }
    // An export into a device such as /dev/stdout keeps the messages out of
    // its way: they go to stderr then.
    const auto isDevice = [](const QString &path) {
        const QFileInfo info(path);
        return !path.isEmpty() && info.exists() && !info.isFile() && !info.isDir();
    };
    QTextStream &note = isDevice(options.csv) || isDevice(options.pdf) ? err : out;

    const Summary summary = scanner.scan(options.folder);
    int status = kDone;
    if (summary.folderMissing) {
        // Nothing read from a folder that went is trusted: no export is
        // written over an older one.
        err << QStringLiteral("読んでいる途中でフォルダがなくなりました。何も書き出していません: %1\n")
                   .arg(options.folder);
        return kFailed;
    }
    for (const UnreadFile &file : summary.unreadFiles)
        err << QStringLiteral("読めませんでした: %1（%2）\n")
                   .arg(QString::fromStdString(file.path), QString::fromStdString(file.reason));
    const QString partly =
        summary.complete() ? QString() : QStringLiteral("（読めなかったものを除いた、一部のまとめです）");

    const auto report = [&](const QString &kind, const QString &path, const QString &error) {
        if (error.isEmpty()) {
            note << QStringLiteral("%1 を書き出しました: %2%3\n").arg(kind, path, partly);
        } else {
            err << QStringLiteral("%1 を書き出せませんでした: %2（%3）\n").arg(kind, path, error);
            status = kFailed;
        }
    };
    if (!options.csv.isEmpty()) report(QStringLiteral("CSV"), options.csv, CsvFileWriter::write(summary, options.csv));
    if (!options.pdf.isEmpty()) {
        const QByteArray pdf = SummaryPdfWriter::render(summary, QDir(options.folder).absolutePath());
        report(QStringLiteral("PDF"), options.pdf,
               pdf.isEmpty() ? QStringLiteral("PDF を作れませんでした") : ExportFile::save(options.pdf, pdf));
    }
    note << QStringLiteral("児童 %1人、セット %2、記録ファイル %3、写しファイル %4、読めなかった行 %5、"
                           "読めなかったファイル・フォルダ %6\n")
                .arg(summary.pupils.size())
                .arg(summary.sets)
                .arg(summary.recordFiles)
                .arg(summary.copyFiles)
                .arg(summary.unreadableLines)
                .arg(summary.unreadFiles.size());
    if (status == kDone && !summary.complete()) status = kIncomplete;
    return status;
}

} // namespace mirutana::summary
