#pragma once

#include "figures/RecordFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>
#include <vector>

namespace mirutana::summary::fixture {

// The record files' own fixture, shared with the figures' tests.
using figures::fixture::day;
using figures::fixture::recordBytes;
using figures::fixture::sakuraLines;

// Writes a file of the folder and sets its last change.
inline void writeFile(const QString &path, const std::string &bytes, const QDateTime &modified) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    if (!file.open(QIODevice::Append) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot date " + path.toStdString());
}

// A file's bytes as they are now; empty when it cannot be read.
inline QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QDateTime evening(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(18, 0)); }

// A small class folder whose figures are worked out by hand in the tests:
//   2024年度/先生_0618_0800.REC            level 5: one problem ○
//   2024年度/empty_0618_1200.REC           empty
//   2024年度/notes.txt                     not a record file
//   5年1組/さくら_0615_0905.REC             the worked example
//   5年1組/kiroku/さくら.dat                its copy
//   5年1組/o'neil, j_0616_1000.rec          level 3 (one △ after a point error),
//                                          level 4 cut short (a × of three errors),
//                                          one unreadable line
//   5年2組/たろう_0617_1010.Rec             level 1: five ○
//   5年2組/kiroku/ゆい.DAT                 a copy without its record file: level 2, ○ and △
//   5年2組/けん_0619_0930.REC              level 6: one ○, a line of bytes that are no characters
class FixtureFolder {
public:
    FixtureFolder() {
        root_ = QDir(dir_.path()).filePath(QStringLiteral("2024年度"));
        write("先生_0618_0800.REC",
              {"ミルタナ '先生'", "レベル05,'スタート','08:01:00'", "'12.3 X 4 = ','49.2',○,7,7'",
               "レベル01,'メニューへもどる','08:01:10'"},
              evening(2024, 6, 18));
        write("empty_0618_1200.REC", {}, evening(2024, 6, 18));
        write("notes.txt", {"ミルタナ 'だれ'"}, evening(2024, 6, 18));
        write("5年1組/さくら_0615_0905.REC", sakuraLines(), evening(2024, 6, 15));
        write("5年1組/kiroku/さくら.dat", sakuraLines(), evening(2024, 6, 15));
        write("5年1組/o'neil, j_0616_1000.rec",
              {"ミルタナ 'o'neil, j'", "レベル03,'スタート','10:01:00'", "'0.2 X 4 = ','8',×,6,6'",
               "'0.2 X 4 = ','0.8',○,10,10'", "'0.3 X 2 = ','0.6',○,15,5'", "??? 消えた行",
               "'0.1 X 9 = ','0.9',○,22,7'", "レベル01,'メニューへもどる','10:01:30'", "レベル04,'スタート','10:02:00'",
               "'0.5 X 4 = ','2.0',×,9,9'", "'0.5 X 4 = ','20',×,15,15'", "'0.5 X 4 = ','0.2',×,20,20'",
               "'0.6 X 3 = ','1.8',○,26,6'"},
              evening(2024, 6, 16));
        write("5年2組/たろう_0617_1010.Rec",
              {"ミルタナ 'たろう'", "レベル01,'スタート','10:11:00'", "'0.6 X 7 = ','4.2',○,5,5'",
               "'0.8 X 3 = ','2.4',○,9,4'", "'0.9 X 9 = ','8.1',○,15,6'", "'0.7 X 2 = ','1.4',○,18,3'",
               "'0.4 X 8 = ','3.2',○,22,4'", "レベル01,'メニューへもどる','10:11:25'"},
              evening(2024, 6, 17));
        write("5年2組/kiroku/ゆい.DAT",
              {"ミルタナ 'ゆい'", "レベル02,'スタート','10:20:00'", "'3.6 X 7 = ','252',×,10,10'",
               "'3.6 X 7 = ','25.2',○,14,14'", "'4.3 X 6 = ','25.8',○,20,6'", "レベル01,'メニューへもどる','10:20:25'"},
              evening(2024, 6, 17));
        std::string ken =
            recordBytes({"ミルタナ 'けん'", "レベル06,'スタート','09:31:00'", "'1.8 X 34 = ','61.2',○,30,30'"});
        ken += "\xFF\xFF\r\n";
        ken += recordBytes({"レベル01,'メニューへもどる','09:31:40'"});
        writeFile(path("5年2組/けん_0619_0930.REC"), ken, evening(2024, 6, 19));
    }

    QString root() const { return root_; }
    QString path(const QString &relative) const { return QDir(root_).filePath(relative); }
    void write(const QString &relative, const std::vector<std::string> &lines, const QDateTime &modified) const {
        writeFile(path(relative), recordBytes(lines), modified);
    }

private:
    QTemporaryDir dir_;
    QString root_;
};

} // namespace mirutana::summary::fixture
