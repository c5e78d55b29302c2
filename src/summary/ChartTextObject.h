#pragma once

#include <QGraphicsScene>
#include <QObject>
#include <QTextObjectInterface>

#include <memory>
#include <vector>

class QChart;
class QTextCursor;
class QTextDocument;

namespace mirutana::summary {

// Charts inside a text document: each is the chart's own scene, drawn with
// the document's painter, so that a PDF gets the window's charts as lines
// and text rather than pictures.
class ChartTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kType = QTextFormat::UserObject + 1;

    // Draws the charts inserted into `document` from now on.
    explicit ChartTextObject(QTextDocument &document);

    // Places `chart` (taken over) at the cursor, `size` in the document's
    // units; the chart is laid out at `sceneWidth` pixels and scaled.
    void insert(QTextCursor &cursor, QChart *chart, QSizeF size, qreal sceneWidth);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    static constexpr int kSceneProperty = QTextFormat::UserProperty + 1;
    static constexpr int kSizeProperty = QTextFormat::UserProperty + 2;
    std::vector<std::unique_ptr<QGraphicsScene>> scenes_;
};

} // namespace mirutana::summary
