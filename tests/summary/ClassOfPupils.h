#pragma once

#include "summary/FixtureFolder.h"

#include <QString>

#include <string>
#include <vector>

namespace mirutana::summary::fixture {

// A class as a term leaves it: `pupils` pupils, each with a file a day over
// several days in April 2026, sets at levels 1, 3 … 10 (so that their levels
// run "1,3〜10"), right and wrong answers of every kind, and a set cut short.
class ClassOfPupils {
public:
    explicit ClassOfPupils(int pupils) {
        for (int p = 0; p < pupils; ++p) {
            const std::string name = "じどう" + std::to_string(p + 1) + "ばんめ";
            for (int d = 0; d < 8; ++d) {
                const int day = 6 + 3 * d;
                std::vector<std::string> lines{"ミルタナ '" + name + "'"};
                int clock = 9 * 3600;
                for (int level : {1, 3 + d, 10}) {
                    lines.push_back(levelStart(level, clock));
                    int seconds = 0;
                    for (int i = 0; i < 5; ++i) {
                        const std::string problem = "'0." + std::to_string(i + 2) + " X 3 = ','";
                        const std::string right = "0." + std::to_string(3 * (i + 2));
                        const bool slip = (p + d + i) % 4 == 0;
                        if (slip) {
                            seconds += 11;
                            // A misplaced point, or the right value written another way.
                            lines.push_back(problem + (i % 2 ? right + "0" : right.substr(2)) + "',×," +
                                            std::to_string(seconds) + ",11'");
                        }
                        seconds += 7 + p % 5;
                        lines.push_back(problem + right + "',○," + std::to_string(seconds) + "," +
                                        std::to_string(7 + p % 5) + "'");
                        if (level == 10 && d % 3 == 0 && i == 2) break; // cut short
                    }
                    clock += 120;
                    lines.push_back(levelStart(1, clock, "メニューへもどる"));
                }
                char date[8];
                std::snprintf(date, sizeof date, "04%02d", day);
                const QString file = QString::fromStdString("5年3組/" + name + "_" + date + "_0900.REC");
                writeFile(QDir(root()).filePath(file), recordBytes(lines), evening(2026, 4, day));
            }
        }
    }
    QString root() const { return QDir(dir_.path()).filePath(QStringLiteral("2026年度")); }

private:
    static std::string levelStart(int level, int clock, const std::string &what = "スタート") {
        char line[96];
        std::snprintf(line, sizeof line, "レベル%02d,'%s','%02d:%02d:%02d'", level, what.c_str(), clock / 3600,
                      clock / 60 % 60, clock % 60);
        return line;
    }
    QTemporaryDir dir_;
};

} // namespace mirutana::summary::fixture
