#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace mirutana::summary {

// The summary without a window, for a school's scripts:
//   mirutana-summary --csv out.csv FOLDER
//   mirutana-summary --pdf out.pdf FOLDER
// (both at once work too).
class SummaryCommandLine {
public:
    struct Options {
        QString folder;
        QString csv;
        QString pdf;
        bool help = false;
        QString error; // what is wrong with the arguments
    };

    static Options parse(const QStringList &arguments);
    // True when the program is to export (or only explain itself) and open
    // no window; looked at before the application object exists.
    static bool exportsOnly(int argc, char **argv);
    // Exports as asked; the program's exit code.
    static int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
    static QString usage();
};

} // namespace mirutana::summary
