#include "shell/appicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>

// The resources live in a static library: the program refers to them by name so that the linker
// keeps them.
static void initIconResources()
{
    Q_INIT_RESOURCE(zavirex);
}

namespace shell {

namespace {

// The sizes offered to the window system. Every window carries each of them in its icon property;
// a desktop scales the nearest one for its task bar or window switcher, and the menu and the
// About dialog draw theirs from the SVG at the size they need.
const QList<QSize> OfferedSizes { { 16, 16 }, { 32, 32 }, { 48, 48 } };

// Draws the one SVG, parsed once, at each size asked for, and keeps each drawing: the window
// frames ask for the same small size at every paint. Qt's own SVG icon plugin would do the same
// but is looked up among the plugins at run time and offers no sizes of its own, so that the
// window system would be handed four drawings, up to 128 pixels.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(std::shared_ptr<QSvgRenderer> renderer)
        : m_renderer(std::move(renderer))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawing = pixmap(rect.size() * ratio, mode, state);
        drawing.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawing);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return { side, side };
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        if (square.isEmpty())
            return {};
        const auto key = std::make_tuple(square.width(), int(mode));
        if (const auto kept = m_drawings.find(key); kept != m_drawings.end())
            return kept->second;
        QImage image(square, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_renderer->render(&painter, QRectF(QPointF(0, 0), square));
        painter.end();
        QPixmap drawing = QPixmap::fromImage(std::move(image));
        // Greyed for a disabled window, as the style draws every other disabled icon.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawing = QApplication::style()->generatedIconPixmap(mode, drawing, &option);
        }
        m_drawings.emplace(key, drawing);
        return drawing;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return OfferedSizes; }
    QString key() const override { return QStringLiteral("zavirex-svg"); }
    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    bool isNull() override { return !m_renderer->isValid(); }

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
    std::map<std::tuple<int, int>, QPixmap> m_drawings;
};

} // namespace

QIcon applicationIcon()
{
    initIconResources();
    return QIcon(
        new SvgIconEngine(std::make_shared<QSvgRenderer>(QStringLiteral(":/icons/zavirex.svg"))));
}

void installApplicationIcon()
{
    QGuiApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(DesktopId);
}

} // namespace shell
