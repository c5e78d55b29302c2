#include "ui/ArtworkDrawing.h"

#include "ui/ArtworkScale.h"

#include <map>

namespace mirutana::ui {

// The PNG copies are read when first asked for, each once.
struct ArtworkDrawing::Source {
    QString name;
    std::map<int, QImage> copies; // by ArtworkScale::kScales' index

    const QImage &copy(std::size_t index) {
        auto it = copies.find(static_cast<int>(index));
        if (it == copies.end()) {
            QImage image(ArtworkScale::resource(name, index));
            if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            it = copies.emplace(static_cast<int>(index), std::move(image)).first;
        }
        return it->second;
    }
};

ArtworkDrawing::ArtworkDrawing(const QString &name) : source_(std::make_unique<Source>()) { source_->name = name; }

ArtworkDrawing::~ArtworkDrawing() = default;

QImage ArtworkDrawing::draw(QSize devicePixels) const {
    const QImage &natural = source_->copy(0);
    if (natural.isNull() || devicePixels.isEmpty()) return {};
    // The copy made for the ratio asked for, or the next larger one, shrunk
    // to the size; at a ratio of a copy (1 in particular) it is used as made.
    const double ratio =
        std::max(double(devicePixels.width()) / natural.width(), double(devicePixels.height()) / natural.height());
    const QImage &best = source_->copy(ArtworkScale::pick(ratio));
    if (best.isNull()) return {};
    if (best.size() == devicePixels) return best;
    return best.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace mirutana::ui
