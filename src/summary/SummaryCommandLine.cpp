#include "summary/SummaryCommandLine.h"

#include "summary/CsvFileWriter.h"
#include "summary/RecordFolderScanner.h"
#include "summary/SummaryPdfWriter.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace mirutana::summary {

QString SummaryCommandLine::usage() {
    return QStringLiteral("使い方: mirutana-summary [--csv 出力.csv] [--pdf 出力.pdf] [フォルダ]\n"
                          "  フォルダ      学習記録（.REC と .dat）の入ったフォルダ。下のフォルダも読みます\n"
                          "  --csv ファイル  まとめを CSV（UTF-8、BOM つき）に書き出して終わります\n"
                          "  --pdf ファイル  まとめを PDF（クラスごと・児童ごとのページ）に書き出して終わります\n"
                          "  --csv も --pdf もなければ、まとめの画面を開きます\n");
}

SummaryCommandLine::Options SummaryCommandLine::parse(const QStringList &arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString *target = nullptr;
        QString value;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            options.help = true;
            continue;
        }
        for (const auto &[name, field] :
             {std::pair{QStringLiteral("--csv"), &options.csv}, std::pair{QStringLiteral("--pdf"), &options.pdf}}) {
            if (argument == name) {
                if (i + 1 >= arguments.size()) {
                    options.error = QStringLiteral("%1 のあとに書き出すファイルの名前がありません。").arg(name);
                    return options;
                }
                target = field;
                value = arguments[++i];
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                target = field;
                value = argument.mid(name.size() + 1);
            }
        }
        if (target) {
            *target = value;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            options.error = QStringLiteral("知らないオプションです: %1").arg(argument);
            return options;
        } else if (options.folder.isEmpty()) {
            options.folder = argument;
        } else {
            options.error = QStringLiteral("フォルダはひとつだけ指定してください。");
            return options;
        }
    }
    return options;
}

bool SummaryCommandLine::exportsOnly(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0 || std::strncmp(a, "--csv", 5) == 0 ||
            std::strncmp(a, "--pdf", 5) == 0)
            return true;
    }
    return false;
}

int SummaryCommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const Options options = parse(arguments);
    if (!options.error.isEmpty()) {
        err << options.error << '\n' << usage();
        return 2;
    }
    if (options.help) {
        out << usage();
        return 0;
    }
    if (options.folder.isEmpty()) {
        err << QStringLiteral("学習記録のフォルダを指定してください。\n") << usage();
        return 2;
    }
    if (!QFileInfo(options.folder).isDir()) {
        err << QStringLiteral("フォルダがありません: %1\n").arg(options.folder);
        return 1;
    }
    RecordFolderScanner scanner;
    const Summary summary = scanner.scan(options.folder);
    int status = 0;
    if (!options.csv.isEmpty()) {
        if (CsvFileWriter::write(summary, options.csv)) {
            out << QStringLiteral("CSV を書き出しました: %1\n").arg(options.csv);
        } else {
            err << QStringLiteral("CSV を書き出せませんでした: %1\n").arg(options.csv);
            status = 1;
        }
    }
    if (!options.pdf.isEmpty()) {
        if (SummaryPdfWriter::write(summary, options.pdf, QDir(QDir(options.folder).absolutePath()).dirName())) {
            out << QStringLiteral("PDF を書き出しました: %1\n").arg(options.pdf);
        } else {
            err << QStringLiteral("PDF を書き出せませんでした: %1\n").arg(options.pdf);
            status = 1;
        }
    }
    out << QStringLiteral("児童 %1人、セット %2、記録ファイル %3、写しファイル %4、読めなかった行 %5\n")
               .arg(summary.pupils.size())
               .arg(summary.sets)
               .arg(summary.recordFiles)
               .arg(summary.copyFiles)
               .arg(summary.unreadableLines);
    return status;
}

} // namespace mirutana::summary
