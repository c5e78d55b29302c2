#pragma once

#include "drill/Problem.h"
#include "drill/ProblemCard.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace mirutana::ui {

// What a band's card shows and how it is drawn: the white card with
// rounded corners, the score line, the prompt and the problem, and the red
// mark beside the problem while it shows. Places and the font come from
// the look (look/DrillLook.h), in the band's logical coordinates; the band panel paints it
// at its scale.
class ProblemCardPicture {
public:
    // A new card; the mark of the previous one is gone with it.
    void show(const drill::ProblemCard &card);
    void showMark(drill::Verdict verdict) { mark_ = verdict; }
    void hideMark() { mark_.reset(); }
    bool shown() const { return card_.has_value(); }

    // The problem's width in the card's font, in logical pixels: the answer
    // box stands beside the problem.
    int problemWidth() const;

    // The band's logical area that the card or its mark covers.
    static QRect cardArea();
    static QRect markArea();

    // Draws into a painter on the band panel. bandOrigin: the panel's
    // logical place on the canvas, so that every edge lands on the pixel it
    // had when the card was drawn on the canvas itself.
    void paint(QPainter &painter, QPoint bandOrigin, qreal scale) const;

private:
    struct Texts {
        QString scoreLine, prompt, problem;
    };
    std::optional<Texts> card_;
    std::optional<drill::Verdict> mark_;
};

} // namespace mirutana::ui
