#include "plotter/plotfile.h"

#include "plotter/plotcanvas.h"
#include "texts/appsettings.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace plotter {

namespace {

// The UTF-16 units that XML 1.0 allows outside a surrogate pair: tab, the line ends, and from the
// blank on every unit but the surrogates and U+FFFE, U+FFFF.
bool isXmlUnit(char16_t unit)
{
    return unit == 0x09 || unit == 0x0A || unit == 0x0D || (unit >= 0x20 && unit < 0xD800)
        || (unit > 0xDFFF && unit < 0xFFFE);
}

// The text as XML character data and attribute values hold it: the markup characters as their
// entities, tab and the line ends as references (a reader would make one line end of them), the
// characters that XML does not allow (a lone surrogate among them) left out.
QString xmlEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += unit;
            escaped += text[++i];
            continue;
        }
        if (!isXmlUnit(unit.unicode()))
            continue;
        switch (unit.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        case '\'':
            escaped += QLatin1String("&apos;");
            break;
        case '\t':
        case '\n':
        case '\r':
            escaped += QStringLiteral("&#%1;").arg(unit.unicode());
            break;
        default:
            escaped += unit;
        }
    }
    return escaped;
}

// The UTF-8 document without the characters that XML does not allow, wherever a text brought
// them in: the controls other than tab and the line ends, U+FFFE and U+FFFF.
QByteArray withXmlCharactersOnly(const QByteArray &document)
{
    QByteArray kept;
    kept.reserve(document.size());
    for (qsizetype i = 0; i < document.size(); ++i) {
        const auto byte = static_cast<unsigned char>(document[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            continue;
        if (byte == 0xEF && i + 2 < document.size() && document[i + 1] == '\xBF'
            && (document[i + 2] == '\xBE' || document[i + 2] == '\xBF')) {
            i += 2;
            continue;
        }
        kept += char(byte);
    }
    return kept;
}

// The file's bytes, or why they could not be made.
using Encoded = script::Result<QByteArray, QString>;

Encoded encodePng(const PlotCanvas &canvas)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(canvas.image()))
        return writer.errorString();
    return bytes;
}

Encoded encodeSvg(const PlotCanvas &canvas, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage &image = canvas.image();
    const QSizeF area = image.deviceIndependentSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(area.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area));
    // The labels' point size gives the same pixels as in the image.
    svg.setResolution(image.logicalDpiY());
    // The generator writes its title and description as they come.
    svg.setTitle(xmlEscaped(title));
    svg.setDescription(xmlEscaped(QString::fromUtf8(texts::MainWindowCaption)));
    QPainter painter;
    if (!painter.begin(&svg))
        return buffer.errorString();
    canvas.paintPicture(painter);
    painter.end();
    return withXmlCharactersOnly(bytes);
}

// Writes what a short write left over again until the file takes no more: the write that takes
// nothing is the one that tells the system's reason.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// Writes the bytes into the file at path through a temporary file beside it, which takes the
// file's name only once it holds every byte. Qt 6.4's commit does not tell a failed last flush
// (a full disk), so the file is written unbuffered, leaving nothing to flush, and measured
// before it is committed.
PlotFileSaved writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const bool whole = writeAll(file, bytes) && file.error() == QFileDevice::NoError
        && file.size() == bytes.size();
    if (!whole) {
        const QString reason = file.error() == QFileDevice::NoError
            ? QStringLiteral("Файл записан не полностью.")
            : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

PlotFileSaved SavePlotFile(const PlotCanvas &canvas, const QString &path,
    plotter::PlotFileFormat format, const QString &title)
{
    if (plotter::IsFileNameTooLong(path.toStdString()))
        return QStringLiteral("Слишком длинное имя файла: в нём может быть не больше %1 байт.")
            .arg(plotter::MaxPlotFileNameBytes);
    // A folder, a pipe, a device or a socket would be replaced by a regular file; a link to a
    // regular file is written through.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("Это не обычный файл, а папка, канал, устройство или сокет; "
                              "он оставлен как был.");
    const Encoded bytes
        = format == plotter::PlotFileFormat::Svg ? encodeSvg(canvas, title) : encodePng(canvas);
    if (!bytes.ok())
        return bytes.error();
    return writeWhole(path, bytes.value());
}

} // namespace plotter
