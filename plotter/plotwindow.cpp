#include "plotter/plotwindow.h"

#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/sampling.h"
#include "shell/accessibletext.h"
#include "shell/messages.h"
#include "shell/regional.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

namespace {

using design::Control;
using design::Kind;

constexpr design::Font FormulaFont { "MS Sans Serif", 9.75, true };
constexpr design::Font EqualsFont { "MS Sans Serif", 12, true };
constexpr design::Font NoteFont { "MS Sans Serif", 18, true };

// Pic, at 120, 120, 8055 × 4215 with tab place 0, is the canvas widget made beside the table.
constexpr Control Controls[] = {
    { Kind::TextBox, "T", "cos(x)", 480, 4560, 4215, 375, FormulaFont, 1 },
    { Kind::Label, "Label1", "y=", 120, 4560, 255, 255, EqualsFont, 2 },
    { Kind::Label, "Label2", "Введите функцию в данное поле", 0, 4920, 7455, 495, NoteFont, 3 },
};

const design::AccessibleText Accessible[] = {
    { "Pic", "График функции", nullptr, "Щелчок, Enter или пробел строит график" },
    { "T", "y=", "Label1", "Формула от x; Enter строит график" },
};

// The frame around the canvas, (0, 0)-(8280, 4440).
constexpr design::Segment Frame[] = {
    { 0, 0, 8280, 0 },
    { 8280, 0, 8280, 4440 },
    { 8280, 4440, 0, 4440 },
    { 0, 4440, 0, 0 },
};

// A plot's stretch of busy time: the wait cursor once it is asked for, and the input that
// arrives meanwhile dropped; both end with the stretch, however it ends.
class BusyStretch {
public:
    explicit BusyStretch(BusyInputFilter &input)
        : m_input(input)
    {
        m_input.begin();
    }
    ~BusyStretch()
    {
        if (m_waitCursor)
            QApplication::restoreOverrideCursor();
        m_input.end();
    }
    BusyStretch(const BusyStretch &) = delete;
    BusyStretch &operator=(const BusyStretch &) = delete;

    void showWaitCursor()
    {
        if (!m_waitCursor)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }

private:
    BusyInputFilter &m_input;
    bool m_waitCursor = false;
};

} // namespace

PlotWindow::PlotWindow(QWidget *parent)
    : design::DesignSurface(
        "Forma", "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ", 8295, 5400, design::LightGrey, parent)
{
    m_canvas = new PlotCanvas(this);
    m_canvas->setGeometry(design::twipsRect(120, 120, 8055, 4215));
    design::buildControls(this, Controls);
    setSegments(Frame);

    design::setAccessibleTexts(this, Accessible);

    m_formula = findChild<QLineEdit *>(QStringLiteral("T"));
    QPalette palette = m_formula->palette();
    palette.setColor(QPalette::Base, design::LightGrey);
    m_formula->setPalette(palette);
    setTabOrder(m_canvas, m_formula);
    // The canvas holds the focus when the window opens: the user clicks into T to type.
    m_canvas->setFocus();

    m_busyInput.watch(m_canvas);
    m_busyInput.watch(m_formula);
    connect(m_canvas, &PlotCanvas::activated, this, &PlotWindow::plot);
    connect(m_formula, &QLineEdit::returnPressed, this, &PlotWindow::plot);
}

void PlotWindow::plot()
{
    plotter::Sampling sampling;
    {
        BusyStretch busy(m_busyInput);
        plotter::SamplingBudget budget = plotter::ClickBudget(m_scriptControl.Timeout);
        budget.whenLong = [&busy] { busy.showWaitCursor(); };
        DrawAxes(*m_canvas);
        m_scriptControl.setRegional(RegionalFromLocale(QLocale()));
        sampling = plotter::SampleFormula(m_scriptControl, m_formula->text().toStdString(), budget);
        for (const plotter::PlotPoint &point : sampling.points)
            m_canvas->setPoint(point.x, point.y);
    }
    QString message;
    if (sampling.cutShort)
        message
            = QString::fromStdString(plotter::CutShortMessage(sampling, m_scriptControl.Timeout));
    if (sampling.points.empty() && sampling.firstFailure) {
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        message += QString::fromStdString(plotter::FailureMessage(*sampling.firstFailure));
    }
    if (!message.isEmpty())
        ShowMessage(this, QMessageBox::Warning, message);
}
