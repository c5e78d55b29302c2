/*
 * Embeds charts in a QTextDocument: insert() moves a chart into a scene kept in scenes_ and writes
 * an object character whose format holds that scene's index and size, which intrinsicSize() and
 * drawObject() read back when the layout sizes and paints it.
 */
#include "summary/ChartTextObject.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace mirutana::summary {

// Parented to the document, so the handler is destroyed with it.
ChartTextObject::ChartTextObject(QTextDocument &document) : QObject(&document) {
    document.documentLayout()->registerHandler(kType, this);
}

void ChartTextObject::insert(QTextCursor &cursor, QChart *chart, QSizeF size, qreal sceneWidth) {
    auto scene = std::make_unique<QGraphicsScene>();
    scene->addItem(chart);
    // Keeps the proportions of `size`: a size of 400×300 at sceneWidth 800 lays the chart out at
    // 800×600.
    const QSizeF laidOut(sceneWidth, sceneWidth * size.height() / size.width());
    chart->resize(laidOut);
    scene->setSceneRect(QRectF(QPointF(0, 0), laidOut));
    QTextCharFormat format;
    format.setObjectType(kType);
    // The index the scene gets from the push just below.
    format.setProperty(kSceneProperty, static_cast<qulonglong>(scenes_.size()));
    format.setProperty(kSizeProperty, size);
    scenes_.push_back(std::move(scene));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF ChartTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format) {
    return format.property(kSizeProperty).toSizeF();
}

void ChartTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                 const QTextFormat &format) {
    const auto index = format.property(kSceneProperty).toULongLong();
    if (index >= scenes_.size()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    scenes_[index]->render(painter, rect, scenes_[index]->sceneRect(), Qt::IgnoreAspectRatio);
    painter->restore();
}

} // namespace mirutana::summary
