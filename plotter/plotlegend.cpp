#include "plotter/plotlegend.h"

#include "plotter/plotcanvas.h"

#include <QFontMetrics>

#include <algorithm>

namespace plotter {

namespace {

// In device-independent pixels.
constexpr int Margin = 4; // between the box and the area's edges
constexpr int Padding = 4; // inside the box
constexpr int Stroke = 14; // the length of an entry's stroke of colour
constexpr int StrokeWidth = 2;
constexpr int StrokeGap = 4; // between the stroke and the text

} // namespace

void DrawLegend(PlotCanvas &canvas, std::span<const LegendEntry> entries)
{
    if (entries.empty() || canvas.image().isNull())
        return;
    const qreal ratio = canvas.image().devicePixelRatio();
    const QSizeF area = canvas.image().deviceIndependentSize();
    const QFontMetrics metrics(canvas.font());
    const int widest = int(area.width() / 3);
    QStringList texts;
    int textWidth = 0;
    for (const LegendEntry &entry : entries) {
        texts.append(metrics.elidedText(entry.text, Qt::ElideRight, widest));
        textWidth = std::max(textWidth, metrics.horizontalAdvance(texts.back()));
    }
    const int line = metrics.height();
    const QSizeF box(
        Padding * 2 + Stroke + StrokeGap + textWidth, Padding * 2 + line * int(entries.size()));
    const QPointF corner(area.width() - Margin - box.width(), Margin);
    // The user point at the middle of the image pixel under a device-independent position.
    const auto at = [&](QPointF position) {
        return canvas.userOf((position * ratio).toPoint() + QPointF(0.5, 0.5));
    };
    const QPointF topLeft = at(corner),
                  bottomRight = at(corner + QPointF(box.width(), box.height()));
    const QPointF topRight(bottomRight.x(), topLeft.y()), bottomLeft(topLeft.x(), bottomRight.y());
    canvas.setInk(canvas.palette().color(QPalette::Window).rgb());
    canvas.fillBox(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
    canvas.setInk(canvas.foreground());
    canvas.drawLine(topLeft.x(), topLeft.y(), topRight.x(), topRight.y());
    canvas.drawLine(topRight.x(), topRight.y(), bottomRight.x(), bottomRight.y());
    canvas.drawLine(bottomRight.x(), bottomRight.y(), bottomLeft.x(), bottomLeft.y());
    canvas.drawLine(bottomLeft.x(), bottomLeft.y(), topLeft.x(), topLeft.y());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QPointF entry = corner + QPointF(Padding, Padding + line * double(i));
        canvas.setInk(entries[i].ink);
        // Two device-independent pixels thick, so that the colour shows beside the thin text.
        const QPoint stroke = ((entry + QPointF(0, line / 2.0 - 1)) * ratio).toPoint();
        const QPointF from = canvas.userOf(stroke + QPointF(0.5, 0.5));
        const QPointF to
            = canvas.userOf(stroke + QPointF(Stroke * ratio - 0.5, StrokeWidth * ratio - 0.5));
        canvas.fillBox(from.x(), from.y(), to.x(), to.y());
        const QPointF text = at(entry + QPointF(Stroke + StrokeGap, 0));
        canvas.setInk(canvas.foreground());
        canvas.moveTo(text.x(), text.y());
        canvas.printText(texts[qsizetype(i)]);
    }
}

} // namespace plotter
