#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <span>

// Builds a window's controls from its design table: one row per control, positions and sizes in
// twips as the design gives them, so that the table can be read line by line against the design.
namespace shell {

// &H00E0E0E0&, the light grey of the tool windows, their buttons and labels.
inline const QColor LightGrey { 0xE0, 0xE0, 0xE0 };

struct Font {
    const char *family = nullptr; // nullptr: the toolkit's default font (or the window's)
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// "MS Sans Serif" and "Trebuchet MS" are not installed on Linux: one substitution table maps them,
// for the whole program, to installed fonts that show Cyrillic with similar widths; the program's
// default font becomes the design's default dialog font, "MS Sans Serif" 8.25 pt, named by the
// font that stands in for it.
void installFontSubstitutes();
QFont makeFont(const Font &font);

enum class Kind { Button, TextBox, Label };

struct Control {
    Kind kind;
    const char *name;
    const char *caption; // button or label caption, text box text; UTF-8
    int left, top, width, height;
    Font font; // family == nullptr: inherit the window's font
    int tab; // place in the tab order; labels hold a place but take no focus
};

// A thin solid line of the window's decoration, in twips; a line that runs past the client area
// is cut off by it.
struct Segment {
    int x1, y1, x2, y2;
    QColor colour = QColor(); // invalid: the window-text colour
};

// Paints the lines on widget, in its window-text colour unless a line has its own; for windows
// that are not a DesignSurface (a dialog) and paint their decoration themselves.
void paintSegments(QWidget *widget, std::span<const Segment> segments);

// The content widget of a designed window: a fixed client area in the design's background colour
// and light look (keepLightLook) with its decorative lines painted below the controls.
class DesignSurface : public QWidget {
public:
    DesignSurface(const char *objectName, const char *caption, int clientWidth, int clientHeight,
        QColor background = LightGrey, QWidget *parent = nullptr);

    void setSegments(std::span<const Segment> segments);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Segment> m_segments;
};

// Creates the controls of the table as children of parent (QPushButton, QLineEdit, QLabel),
// places them (a button caption too wide for one line wraps at its blanks), gives each its design
// name, caption and font, colours buttons and labels in LightGrey and chains the focusable ones in
// the order of their tab column. Returns the widgets in the order of the table.
QList<QWidget *> buildControls(QWidget *parent, std::span<const Control> controls);

} // namespace shell
