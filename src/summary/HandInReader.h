#pragma once

#include "figures/HandInBatch.h"
#include "figures/RecordFolderCache.h"
#include "rules/ByteSource.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace mirutana::summary {

// Handed-in zips read into a look of the record folder cache, as one more
// folder's files (HandInBatch decides their classes and which versions
// stand): each zip listed, the versions of a file handed in more than once
// compared, then what stands read, an entry at a time.
class HandInReader {
public:
    // `zips`: the zip files, each with the name it is shown by. `className`
    // names the zips without a class folder ("": their common name).
    struct Zip {
        QString file;
        std::string name;
    };
    static figures::HandIns read(const std::vector<Zip> &zips, const std::string &className,
                                 figures::RecordFolderCache &cache);
    // A file of the zips in `folder` (as a scan of it names it), read again
    // through `read`: false when no zip holds it.
    static bool readEntry(const QString &folder, const std::string &path,
                          const std::function<void(rules::ByteSource &)> &read);
    // The name a lone zip or a batch is shown by, without reading the entries' bytes.
    static std::string nameOf(const std::vector<Zip> &zips, const std::string &className);
};

} // namespace mirutana::summary
