#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirutana::drill {

// The names the record viewer lists: those matching "*.rec" in any mix of
// capitals and small letters, so the ".REC" record files are listed and the
// ".dat" copy files are not.
class RecordFileList {
public:
    static bool isRecordFileName(std::string_view name);

    // The record file names among the names, sorted with capitals and small
    // letters alike so that a pupil's files stand together.
    static std::vector<std::string> from(std::vector<std::string> names);
};

} // namespace mirutana::drill
