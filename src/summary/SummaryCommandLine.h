#pragma once

#include "figures/SummaryPeriod.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace mirutana::summary {

class RecordFolderScanner;

// The summary without a window, for a school's scripts:
//   mirutana-summary --csv out.csv FOLDER
//   mirutana-summary --csv out.csv HANDIN.zip …   (zips handed in, one folder)
//   mirutana-summary --pdf out.pdf FOLDER
// (both at once work too), of all the records or of a period:
//   --period today|week|all|FROM..TO   (dates as 2024-06-10 or 2024/06/10;
//                                       an end left out reaches as far as
//                                       the records go) Exit codes: 0 done; 1 the folder is missing or
// an export could not be written; 2 wrong arguments (with the usage text);
// 3 written, but some files or folders could not be read (named on stderr),
// so the figures lack them.
class SummaryCommandLine {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kWrongArguments = 2;
    static constexpr int kIncomplete = 3;

    struct Options {
        QString folder;
        QStringList zips;  // zip files named instead of a folder
        QString className; // --class: the class of zips without a class folder
        QString csv;
        QString pdf;
        // The period as given; "all" when none is given.
        QString period = QStringLiteral("all");
        // The day "today" and "week" count from; the clock's when unset.
        std::optional<QDate> today;
        bool help = false;
        QString error; // what is wrong with the arguments

        // True when the program is to export (or only explain itself) and
        // open no window.
        bool exportsOnly() const { return help || !csv.isEmpty() || !pdf.isEmpty(); }
    };

    // Needs no application object, so that wrong arguments are told
    // without a display.
    static Options parse(const QStringList &arguments);
    // Exports as asked; the program's exit code.
    static int run(const Options &options, QTextStream &out, QTextStream &err);
    // The same with a scanner of the caller's.
    static int run(const Options &options, RecordFolderScanner &scanner, QTextStream &out, QTextStream &err);
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
    static QString usage();
    // The period of --period (today, week, all, FROM..TO), counted from
    // `today`; nothing when the text is none of these.
    static std::optional<figures::SummaryPeriod> periodOf(const QString &text, QDate today);
};

} // namespace mirutana::summary
