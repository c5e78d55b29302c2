#pragma once

#include <QTableWidget>

namespace mirutana::summary {

// A table of figures to read, not to edit: whole rows selected, alternating
// row colours, no row numbers, centred column captions.
class ReadOnlyTable : public QTableWidget {
public:
    explicit ReadOnlyTable(QWidget *parent = nullptr);
};

} // namespace mirutana::summary
