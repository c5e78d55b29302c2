#pragma once

#include "figures/Summary.h"

#include "summary/ReadOnlyTable.h"

#include <vector>

namespace mirutana::summary {

// A class's levels: how many pupils worked each, how many struggle there,
// and the figures of all their problems. The levels where most pupils
// struggle come first.
class StruggleTable : public ReadOnlyTable {
    Q_OBJECT
public:
    explicit StruggleTable(QWidget *parent = nullptr);

    void showClasses(const figures::Summary &summary, const std::vector<std::size_t> &classes);
};

} // namespace mirutana::summary
