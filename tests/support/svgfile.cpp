#include "tests/support/svgfile.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

SvgFile ReadSvgFile(const QString &path)
{
    SvgFile svg;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        svg.error = file.errorString();
        return svg;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (svg.root.isEmpty()) {
            svg.root = name;
            svg.viewBox = reader.attributes().value(QStringLiteral("viewBox")).toString();
        }
        ++svg.elements[name];
        if (name == QLatin1String("title"))
            svg.title = reader.readElementText();
    }
    if (reader.hasError())
        svg.error = reader.errorString();
    return svg;
}

QImage PaintSvgLike(const QString &path, const QImage &like)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage painted(like.size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(like.devicePixelRatio());
    painted.fill(UnpaintedSvg);
    QPainter painter(&painted);
    renderer.render(&painter, QRectF(QPointF(0, 0), like.deviceIndependentSize()));
    return painted;
}
