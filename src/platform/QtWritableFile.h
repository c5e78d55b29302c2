#pragma once

#include "drill/FileSystem.h"

#include <QFile>
#include <QString>

#include <memory>

namespace mirutana::platform {

// A file opened by QtFileSystem. Writes go straight to the system (no
// buffer of our own), and close() waits until the bytes, and for a new file
// its folder entry, are on the device: a teacher may pull the stick right
// after.
class QtWritableFile final : public drill::WritableFile {
public:
    // file: already open for writing. created: the file did not exist
    // before it was opened, so its folder must be synced as well.
    QtWritableFile(std::unique_ptr<QFile> file, bool created, QString folder);
    ~QtWritableFile() override;

    // All of the bytes or, as far as the medium allows, none of them.
    bool write(std::string_view bytes) override;
    bool close() override;

private:
    std::unique_ptr<QFile> file_;
    bool created_;
    QString folder_;
    bool failed_ = false;
    bool closed_ = false;
};

} // namespace mirutana::platform
