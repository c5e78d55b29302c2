#pragma once

#include "drill/Clock.h"
#include "drill/FileSystem.h"
#include "drill/RecordPaths.h"

#include <memory>
#include <string>

namespace mirutana::drill {

// A pupil's record file and copy file. Every line is encoded as Windows-31J,
// ended with CR LF and flushed to the device before the file is closed. The
// record file is always written before the copy file, so the copy never holds
// a line that the record file lacks.
class RecordFiles {
public:
    RecordFiles(FileSystem &files, const Clock &clock) : files_(files), clock_(clock) {}

    // Composes the record path (and the copy path with a copy folder) from
    // the name and the clock, then starts each file with its header line. False at the first failure; what was written
    // stays. A name that cannot be part of a file name, or holds characters Windows-31J lacks, fails before any file is
    // touched. An existing record file of the same name is appended to, never emptied; the copy file is replaced.
    bool create(RecordPaths &paths, const std::string &name, const std::string &recordDrive,
                const std::string &copyFolder);

    // Appends the line to the record file, then (with a copy folder) to the
    // copy file. False at the first failure.
    bool append(const RecordPaths &paths, const std::string &line);

    // The steps of append() apart, for the check, which opens the record
    // file before it judges.
    std::unique_ptr<WritableFile> openRecordFile(const RecordPaths &paths);
    // False, writing nothing, for a line that holds a line break or a
    // character Windows-31J lacks.
    static bool writeLine(WritableFile &file, const std::string &line);
    // Appends the line to the copy file when there is one; true when not.
    bool appendToCopy(const RecordPaths &paths, const std::string &line);

private:
    FileSystem &files_;
    const Clock &clock_;
};

} // namespace mirutana::drill
