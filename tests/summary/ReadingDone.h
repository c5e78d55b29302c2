#pragma once

#include "summary/RecordFolderWatcher.h"

#include <QTest>

namespace mirutana::summary::fixture {

// Lets the event loop run until the watcher's look at the folder is over;
// false when it took longer than any look at a small folder may.
inline bool readingDone(RecordFolderWatcher &watcher) {
    return QTest::qWaitFor([&] { return !watcher.reading(); }, 10000);
}

} // namespace mirutana::summary::fixture
