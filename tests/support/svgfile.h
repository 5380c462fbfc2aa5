#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// What an SVG file holds, as an XML reader sees it: whether it is well-formed, the view box of its
// root, its title and how many elements of each name it has.
struct SvgFile {
    QString error; // empty when the file reads to its end without an error
    QString root; // the name of the root element
    QString viewBox; // the root's
    QString title;
    QMap<QString, int> elements;
};

SvgFile ReadSvgFile(const QString &path);

// The colour of the pixels that PaintSvgLike leaves unpainted.
inline constexpr QRgb UnpaintedSvg = 0xff00ff00;

// The SVG painted into an image of the size and device pixel ratio of like, its view box filling
// the image's device-independent size; the null image when the file is no SVG.
QImage PaintSvgLike(const QString &path, const QImage &like);
