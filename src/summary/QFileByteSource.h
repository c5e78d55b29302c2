#pragma once

#include "rules/ByteSource.h"

#include <QFile>

namespace mirutana::summary {

// A record file read through Qt, a piece at a time.
class QFileByteSource final : public rules::ByteSource {
public:
    explicit QFileByteSource(QFile &file) : file_(file) {}
    std::ptrdiff_t read(char *buffer, std::size_t size) override {
        const qint64 n = file_.read(buffer, static_cast<qint64>(size));
        return n < 0 ? -1 : static_cast<std::ptrdiff_t>(n);
    }

private:
    QFile &file_;
};

} // namespace mirutana::summary
