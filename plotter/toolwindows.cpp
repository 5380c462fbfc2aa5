/*
 * Keeps the parameter values of the plot and the two windows that go with it, the table and the
 * sliders. takeFormulas works out the parameters, and follow and openTable then hand that list to
 * the table, so it has to run first. A moved slider comes back through setParameter, which stores
 * the value and asks for a redraw. The frames are deleted when closed, which clears the QPointers,
 * so a null pointer means the window is not open.
 */
#include "plotter/toolwindows.h"

#include "plotter/paramswindow.h"
#include "plotter/tablewindow.h"
#include "shell/busyinput.h"
#include "shell/messages.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace plotter {

namespace {

std::vector<std::string> textsOf(const QStringList &formulas)
{
    std::vector<std::string> texts;
    texts.reserve(std::size_t(formulas.size()));
    for (const QString &formula : formulas)
        texts.push_back(formula.toStdString());
    return texts;
}

} // namespace

ToolWindows::ToolWindows(QWidget *plotWindow, script::ScriptControl &engine,
    shell::BusyInputFilter &busyInput, std::function<void()> redraw)
    : m_plotWindow(plotWindow)
    , m_engine(engine)
    , m_busyInput(busyInput)
    , m_redraw(std::move(redraw))
{
}

ToolWindows::~ToolWindows()
{
    // They compute with the plot window's engine: they go with it.
    delete m_tableFrame;
    // A frame the user has closed left its pointer null, and deleting null does nothing.
    delete m_paramsFrame;
}

TableWindow *ToolWindows::table() const
{
    return m_table;
}

ParamsWindow *ToolWindows::params() const
{
    return m_params;
}

bool ToolWindows::takeFormulas(const QStringList &formulas)
{
    const std::vector<std::string> names = ParametersOf(m_engine, textsOf(formulas));
    if (names.size() > MostParameters) {
        shell::ShowMessage(m_plotWindow, QMessageBox::Warning,
            QString::fromStdString(TooManyParametersMessage(names)));
        return false;
    }
    std::vector<Parameter> parameters;
    // Values come from m_remembered, which outlives a formula: a parameter set to 2.5 is still 2.5
    // after a plot that did not use it. A name no slider has moved starts at FirstValue.
    for (const std::string &name : names) {
        const auto known = std::find_if(m_remembered.begin(), m_remembered.end(),
            [&](const Parameter &p) { return SameName(p.name, name); });
        parameters.push_back({ name, known == m_remembered.end() ? FirstValue : known->value });
    }
    // Has to be computed before m_parameters is replaced. The comparison covers length, order and
    // exact spelling; when it holds, the open sliders are left alone.
    const bool sameNames
        = std::equal(parameters.begin(), parameters.end(), m_parameters.begin(), m_parameters.end(),
            [](const Parameter &a, const Parameter &b) { return a.name == b.name; });
    m_parameters = std::move(parameters);
    if (!m_parameters.empty() && !m_params) {
        // The callback holds this, so the window must not outlive this object; the destructor sees
        // to it.
        m_params = new ParamsWindow(
            [this](std::size_t parameter, double value) { setParameter(parameter, value); });
        m_params->showParameters(m_parameters);
        m_paramsFrame = ShowBesidePlot(m_plotWindow, m_params, false);
    } else if (m_params && !sameNames) {
        m_params->showParameters(m_parameters);
        if (m_paramsFrame)
            m_paramsFrame->adjustSize();
    }
    return true;
}

void ToolWindows::setParameter(std::size_t parameter, double value)
{
    if (parameter >= m_parameters.size())
        return;
    m_parameters[parameter].value = value;
    const auto known = std::find_if(m_remembered.begin(), m_remembered.end(),
        [&](const Parameter &p) { return SameName(p.name, m_parameters[parameter].name); });
    if (known == m_remembered.end())
        m_remembered.push_back(m_parameters[parameter]);
    else
        known->value = value;
    // Comes last, so that a redraw that takes the formulas again finds the new value in both
    // lists.
    m_redraw();
}

void ToolWindows::follow(
    const QStringList &formulas, const SamplingBudget &budget, shell::BusyStretch &busy)
{
    if (m_table)
        m_table->follow(textsOf(formulas), m_parameters, budget, busy);
}

void ToolWindows::openTable(const PlotView &view, const QStringList &formulas)
{
    if (m_table) {
        BringBack(m_tableFrame);
        return;
    }
    m_table = new TableWindow(m_engine, m_busyInput, view);
    {
        // The table is filled before it is shown, under a budget of its own, and the stretch ends
        // before the window opens.
        shell::BusyStretch busy(m_busyInput);
        m_table->follow(textsOf(formulas), m_parameters, ClickBudget(m_engine.Timeout), busy);
    }
    m_tableFrame = ShowBesidePlot(m_plotWindow, m_table, true);
}

QWidget *ShowBesidePlot(QWidget *plotWindow, QWidget *content, bool activate)
{
    auto *plotFrame = qobject_cast<QMdiSubWindow *>(plotWindow->parentWidget());
    QMdiArea *area = plotFrame ? plotFrame->mdiArea() : nullptr;
    if (!area) {
        // setParent hides the widget, so show has to follow; the plot window now owns it.
        content->setParent(plotWindow, Qt::Tool);
        content->setAttribute(Qt::WA_DeleteOnClose);
        content->show();
        return content;
    }
    QMdiSubWindow *frame = area->addSubWindow(content);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(plotFrame->windowIcon());
    frame->adjustSize();
    // To the right of the plot window or below it where the area has room, else in the area's
    // bottom right corner, over the plot window rather than out of sight.
    const QRect plot = plotFrame->geometry();
    const QSize room = area->viewport()->size();
    // The max keeps the top left corner in sight when the frame is larger than the area.
    QPoint place(
        std::max(0, room.width() - frame->width()), std::max(0, room.height() - frame->height()));
    // QRect::right() is the last column inside, hence the 1. With right() 599, a frame 400 wide
    // and 1000 of room, 599 + 1 + 400 fits exactly and the frame goes to x = 600.
    if (plot.right() + 1 + frame->width() <= room.width())
        place = { plot.right() + 1, plot.top() };
    else if (plot.bottom() + 1 + frame->height() <= room.height())
        place = { plot.left(), plot.bottom() + 1 };
    frame->move(place);
    frame->show();
    if (activate) {
        area->setActiveSubWindow(frame);
    } else {
        // The plot window keeps the focus, with the new window in front of it.
        area->setActiveSubWindow(plotFrame);
        frame->raise();
    }
    return frame;
}

void BringBack(QWidget *frame)
{
    frame->show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame))
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        frame->activateWindow();
}

} // namespace plotter
