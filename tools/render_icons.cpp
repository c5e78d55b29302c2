// Renders the program's icon into PNG files of the fixed icon sizes:
//   render_icons SMALL.svg LARGE.svg OUTDIR SIZE...
// Sizes up to 24 use the small drawing, which stays crisp at 16 pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icons SMALL.svg LARGE.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer small(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer large(QString::fromLocal8Bit(argv[2]));
    if (!small.isValid() || !large.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read the icon drawings\n");
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        (size <= 24 ? small : large).render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString dir = outDir + QStringLiteral("/%1").arg(size);
        QDir().mkpath(dir);
        if (!image.save(dir + QStringLiteral("/mirutana.png"))) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
