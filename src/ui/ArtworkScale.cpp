#include "ui/ArtworkScale.h"

namespace mirutana::ui {

std::size_t ArtworkScale::pick(double ratio) {
    // A ratio a hair above a copy's, from rounding a size up to whole
    // pixels, still takes that copy.
    constexpr double kSlack = 0.01;
    for (std::size_t i = 0; i < kScales.size(); ++i)
        if (ratio <= kScales[i] + kSlack) return i;
    return kScales.size() - 1;
}

QString ArtworkScale::resource(const QString &name, std::size_t index) {
    return QString(":/artwork/%1@%2x.png").arg(name, QString::number(kScales.at(index)));
}

} // namespace mirutana::ui
