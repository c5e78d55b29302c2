#pragma once

#include "summary/FixtureFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <string>

namespace mirutana::summary::fixture {

// A class of many pupils, whose exports are larger than a few kilobytes.
class BigClass {
public:
    BigClass() {
        for (int i = 0; i < 150; ++i) {
            const std::string name = "児童" + std::to_string(i);
            auto lines = sakuraLines();
            lines[0] = "ミルタナ '" + name + "'";
            writeFile(QDir(root()).filePath(QString::fromStdString("5年1組/" + name + "_0615_0905.REC")),
                      recordBytes(lines), evening(2024, 6, 15));
        }
    }
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace mirutana::summary::fixture
