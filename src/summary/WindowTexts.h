#pragma once

#include "figures/LevelFigures.h"
#include "figures/SummaryPeriod.h"
#include "summary/PupilSetReader.h"

#include <QString>

namespace mirutana::summary {

class RecordFolderWatcher;

// The window's longer texts, made from what they tell.
struct WindowTexts {
    // The status line: the folder, what was read and when it was looked at;
    // `warn` when it tells of something wrong.
    static QString folderStatus(const RecordFolderWatcher &watcher, bool &warn);
    // The line of key figures under the title.
    static QString keyFigures(const figures::LevelFigures &figures);
    // A pupil's mistakes by kind with their examples, as HTML.
    static QString mistakes(const QString &pupil, const figures::SummaryPeriod &period,
                            const PupilSetReader::Mistakes &mistakes);
};

} // namespace mirutana::summary
