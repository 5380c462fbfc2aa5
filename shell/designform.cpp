#include "shell/designform.h"

#include "shell/lightlook.h"
#include "shell/twips.h"
#include "texts/textboxlimit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace shell {

void installFontSubstitutes()
{
    static const bool installed = [] {
        QFont::insertSubstitution(
            QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("PT Sans"));
        // The toolkit's default dialog font of the design is "MS Sans Serif" 8.25 pt regular; the
        // desktop's default (often DejaVu Sans 9 pt) is too wide for the designed label boxes.
        // It is named by its stand-in, the same face: under the design's name Qt would first
        // look for a family that is not installed, and for each script on the screen ask
        // fontconfig for two lists of fallbacks, each a sort of every installed font.
        QFont dialogFont(QFont::substitute(QStringLiteral("MS Sans Serif")));
        dialogFont.setPointSizeF(8.25);
        QApplication::setFont(dialogFont);
        return true;
    }();
    (void)installed;
}

QFont makeFont(const Font &font)
{
    installFontSubstitutes();
    QFont result(QString::fromUtf8(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

DesignSurface::DesignSurface(const char *objectName, const char *caption, int clientWidth,
    int clientHeight, QColor background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    setFixedSize(twipsSize(clientWidth, clientHeight));
    keepLightLook(this, background);
    setAutoFillBackground(true);
}

void DesignSurface::setSegments(std::span<const Segment> segments)
{
    m_segments = QList<Segment>(segments.begin(), segments.end());
    update();
}

void paintSegments(QWidget *widget, std::span<const Segment> segments)
{
    QPainter painter(widget);
    const QColor text = widget->palette().color(QPalette::WindowText);
    for (const Segment &s : segments) {
        painter.setPen(QPen(s.colour.isValid() ? s.colour : text, 0, Qt::SolidLine));
        painter.drawLine(twips(s.x1), twips(s.y1), twips(s.x2), twips(s.y2));
    }
}

void DesignSurface::paintEvent(QPaintEvent *)
{
    paintSegments(this, m_segments);
}

namespace {

// A push button drawn flat in its own background colour inside the style's border, as the
// designed buttons are, rather than with the style's gradient. Its caption wraps at blanks when it
// does not fit on one line, centred in the button, as the designed buttons with long captions
// expect; text() stays the caption as given. Enter presses it, as Space does.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = sharedPalette(option.palette);
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        painter.fillRect(face(option), faceColour(option));

        // A caption that fits on one line is laid out as the style's own label would be; the
        // text is measured only once, by the drawing itself.
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        painter.drawItemText(
            area, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        // As with Space, a held key presses once.
        if (!event->isAutoRepeat())
            click();
    }

private:
    // The style keeps the panels it has drawn under the identity of the palette they were drawn
    // with, and every button holds its own copy of the designed palette. Buttons whose palettes
    // are equal draw with one kept copy, so that the panel is drawn once for each size instead
    // of once for each button; the copy takes the button's colour group (a disabled button's).
    static QPalette sharedPalette(const QPalette &palette)
    {
        static QPalette kept;
        if (kept != palette)
            kept = palette;
        QPalette shared = kept;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

    // The inside of the style's border.
    QRect face(const QStyleOptionButton &option) const
    {
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        return option.rect.adjusted(border, border, -border, -border);
    }

    // A pressed button darkens a little, so that a click can still be seen.
    static QColor faceColour(const QStyleOptionButton &option)
    {
        const QColor colour = option.palette.color(QPalette::Button);
        return option.state & (QStyle::State_Sunken | QStyle::State_On) ? colour.darker(112)
                                                                        : colour;
    }
};

} // namespace

static QWidget *makeControl(const Control &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Button: {
        auto *button = new CaptionButton(caption, parent);
        button->setAutoDefault(false);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, LightGrey);
        button->setPalette(palette);
        return button;
    }
    case Kind::TextBox: {
        auto *box = new QLineEdit(caption, parent);
        box->setMaxLength(texts::MaxTextBoxLength);
        return box;
    }
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFocusPolicy(Qt::NoFocus);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, LightGrey);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        return label;
    }
    }
    return nullptr;
}

QList<QWidget *> buildControls(QWidget *parent, std::span<const Control> controls)
{
    QList<QWidget *> widgets;
    QList<std::pair<int, QWidget *>> focusable;
    for (const Control &row : controls) {
        QWidget *widget = makeControl(row, parent);
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        if (row.font.family)
            widget->setFont(makeFont(row.font));
        if (row.kind != Kind::Label)
            focusable.append({ row.tab, widget });
        widgets.append(widget);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    return widgets;
}

} // namespace shell
