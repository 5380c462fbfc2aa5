#include "plotter/plotwindow.h"

#include "plotter/graphcolours.h"
#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotfile.h"
#include "plotter/plotfilename.h"
#include "plotter/plotlegend.h"
#include "plotter/plotmarks.h"
#include "plotter/pointswindow.h"
#include "plotter/regionalnumber.h"
#include "shell/accessibletext.h"
#include "shell/localeregional.h"
#include "shell/messages.h"
#include "shell/twips.h"
#include "texts/engineerror.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace plotter {

namespace {

using shell::Control;
using shell::Kind;

constexpr shell::Font FormulaFont { "MS Sans Serif", 9.75, true };
constexpr shell::Font EqualsFont { "MS Sans Serif", 12, true };
constexpr shell::Font NoteFont { "MS Sans Serif", 18, true };

constexpr int ClientWidth = 8295;
constexpr int ClientHeight = 5400;

// Pic, with tab place 0, is the canvas widget made beside the table, at its design place.
constexpr int CanvasLeft = 120, CanvasTop = 120, CanvasWidth = 8055, CanvasHeight = 4215;

// clang-format off
constexpr Control Controls[] = {
    // kind          name      caption                          left  top   width height font         tab
    { Kind::TextBox, "T",      "cos(x)",                        480,  4560, 4215, 375,  FormulaFont, 1 },
    { Kind::Label,   "Label1", "y=",                            120,  4560, 255,  255,  EqualsFont,  2 },
    { Kind::Label,   "Label2", "Введите функцию в данное поле", 0,    4920, 7455, 495,  NoteFont,    3 },
};
// clang-format on

const shell::AccessibleText Accessible[] = {
    { "Pic", "График функции", nullptr,
        "Щелчок, Enter или пробел строит график; колесо мыши и клавиши плюс и минус меняют "
        "масштаб, перетаскивание и стрелки сдвигают его; правая кнопка или клавиша меню открывает "
        "меню" },
    { "T", "y=", "Label1", "Формула от x; Enter строит график" },
};

// The frame around the canvas, (0, 0)-(8280, 4440).
constexpr int FrameRight = 8280, FrameBottom = 4440;
constexpr shell::Segment Frame[] = {
    { 0, 0, FrameRight, 0 },
    { FrameRight, 0, FrameRight, FrameBottom },
    { FrameRight, FrameBottom, 0, FrameBottom },
    { 0, FrameBottom, 0, 0 },
};

// The formulas of T: several are separated by «;», which the expression language uses only
// inside its string literals (where "" stands for one quote); a text without a separator is one
// formula, as typed, and one of separators and blanks alone an empty formula.
QStringList formulasOf(const QString &text)
{
    QStringList parts;
    qsizetype start = 0;
    bool inLiteral = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('"'))
            inLiteral = !inLiteral;
        else if (text[i] == QLatin1Char(';') && !inLiteral) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (parts.isEmpty())
        return { text };
    parts.append(text.mid(start));
    QStringList formulas;
    for (const QString &part : std::as_const(parts)) {
        if (!part.trimmed().isEmpty())
            formulas.append(part.trimmed());
    }
    if (formulas.isEmpty())
        return { QString() };
    return formulas;
}

// A formula as the tooltip names it: a long one is cut short, so that a move of the mouse costs
// the same whatever the formulas' length.
QString tooltipFormula(const QString &formula)
{
    constexpr qsizetype Longest = 40;
    if (formula.size() <= Longest)
        return formula;
    qsizetype kept = Longest - 1;
    if (formula[kept - 1].isHighSurrogate())
        --kept;
    return formula.left(kept) + QChar(0x2026);
}

// The two ends of a range in the regional form, with as many significant digits as tell them
// apart, six at least.
std::pair<QString, QString> rangeTexts(double low, double high)
{
    for (int digits = 6;; ++digits) {
        QString lowText = RegionalNumber(low, 'g', digits);
        QString highText = RegionalNumber(high, 'g', digits);
        if (lowText != highText || digits == 17)
            return { std::move(lowText), std::move(highText) };
    }
}

// «1 точка», «3 точки», «5 точек».
QString pointCount(std::size_t count)
{
    const std::size_t tens = count % 100, units = count % 10;
    const char *noun = tens >= 11 && tens <= 14 ? "точек"
        : units == 1                            ? "точка"
        : units >= 2 && units <= 4              ? "точки"
                                                : "точек";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(noun);
}

const QString PngFilter = QStringLiteral("Изображение PNG (*.png)");
const QString SvgFilter = QStringLiteral("Рисунок SVG (*.svg)");

} // namespace

PlotWindow::PlotWindow(QWidget *parent)
    : shell::DesignSurface(
        "Forma", "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ", ClientWidth, ClientHeight, shell::LightGrey, parent)
    , m_busyInput(this)
    , m_tools(this, m_scriptControl, m_busyInput, [this] { changeView(m_view); })
{
    // The window grows from the design's size: the canvas takes the growth.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_canvas = new PlotCanvas(this);
    m_canvas->setGeometry(shell::twipsRect(CanvasLeft, CanvasTop, CanvasWidth, CanvasHeight));
    m_marks = new PlotMarks(m_canvas);
    // Made before the busy input is watched: the filter installed last sees the canvas's input
    // first, so that a key that came during a plot is dropped before the trace acts on it.
    m_trace = new Trace(m_canvas, m_marks, *this, this);
    shell::buildControls(this, Controls);
    setSegments(Frame);

    shell::setAccessibleTexts(this, Accessible);

    m_formula = findChild<QLineEdit *>(QStringLiteral("T"));
    QPalette palette = m_formula->palette();
    palette.setColor(QPalette::Base, shell::LightGrey);
    m_formula->setPalette(palette);
    setTabOrder(m_canvas, m_formula);
    // The canvas holds the focus when the window opens: the user clicks into T to type.
    m_canvas->setFocus();

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PicMenu"));
    // The keys after the tab are the canvas's own: the menu shows them beside the entries.
    m_copy = m_menu->addAction(
        QStringLiteral("&Копировать график\tCtrl+C"), this, &PlotWindow::copyPlot);
    m_copy->setObjectName(QStringLiteral("mnuCopyPlot"));
    m_save = m_menu->addAction(
        QStringLiteral("&Сохранить график…\tCtrl+S"), this, &PlotWindow::savePlot);
    m_save->setObjectName(QStringLiteral("mnuSavePlot"));
    m_menu->addSeparator();
    m_designView = m_menu->addAction(
        QStringLiteral("&Исходный масштаб\tHome"), this, &PlotWindow::showDesignView);
    m_designView->setObjectName(QStringLiteral("mnuDesignView"));
    m_grid = m_menu->addAction(QStringLiteral("Се&тка\tG"), this, &PlotWindow::toggleGrid);
    m_grid->setObjectName(QStringLiteral("mnuGrid"));
    m_grid->setCheckable(true);
    m_menu->addSeparator();
    m_traceAction = m_menu->addAction(QStringLiteral("Т&рассировка\tT"));
    m_traceAction->setObjectName(QStringLiteral("mnuTrace"));
    m_traceAction->setCheckable(true);
    connect(m_traceAction, &QAction::triggered, m_trace,
        [this](bool on) { on ? m_trace->start() : m_trace->stop(); });
    connect(m_trace, &Trace::activeChanged, m_traceAction, &QAction::setChecked);
    connect(m_trace, &Trace::activeChanged, this, [this](bool on) {
        if (!on)
            describe();
    });
    connect(m_trace, &Trace::zoomRequested, this, &PlotWindow::zoom);
    m_pointsAction = m_menu->addAction(QStringLiteral("&Особые точки\tP"));
    m_pointsAction->setObjectName(QStringLiteral("mnuPoints"));
    m_pointsAction->setCheckable(true);
    connect(m_pointsAction, &QAction::triggered, this, [this] {
        if (m_canvas->hasPicture())
            changeView(m_view);
    });
    m_pointsListAction = m_menu->addAction(
        QStringLiteral("С&писок особых точек…"), this, &PlotWindow::openPointsList);
    m_pointsListAction->setObjectName(QStringLiteral("mnuPointsList"));
    m_table = m_menu->addAction(QStringLiteral("Таблица &значений…"), this, &PlotWindow::openTable);
    m_table->setObjectName(QStringLiteral("mnuTable"));
    enableMenu();
    m_chooseSaveFile = [](QWidget *parent, const QString &caption, const QString &proposed,
                           const QString &filters, QString *selectedFilter) {
        return QFileDialog::getSaveFileName(parent, caption, proposed, filters, selectedFilter);
    };

    connect(m_canvas, &PlotCanvas::activated, this, &PlotWindow::plot);
    connect(m_canvas, &PlotCanvas::menuRequested, this, &PlotWindow::showMenu);
    connect(m_canvas, &PlotCanvas::zoomRequested, this, &PlotWindow::zoom);
    connect(m_canvas, &PlotCanvas::panRequested, this, &PlotWindow::pan);
    connect(m_canvas, &PlotCanvas::homeRequested, this, &PlotWindow::showDesignView);
    connect(m_canvas, &PlotCanvas::gridRequested, m_grid, &QAction::trigger);
    connect(m_canvas, &PlotCanvas::pointsRequested, m_pointsAction, &QAction::trigger);
    connect(m_canvas, &PlotCanvas::copyRequested, this, &PlotWindow::copyPlot);
    connect(m_canvas, &PlotCanvas::saveRequested, this, &PlotWindow::savePlot);
    connect(m_canvas, &PlotCanvas::hovered, this, &PlotWindow::showCoordinates);
    connect(m_formula, &QLineEdit::returnPressed, this, &PlotWindow::plot);
}

// The list of points belongs to the plot: its frame in the main window's area closes with it.
PlotWindow::~PlotWindow()
{
    delete m_pointsFrame;
}

void PlotWindow::plot()
{
    // A plot asked for while one runs (a screen reader's action, no input of the user's) waits
    // for none.
    if (m_busyInput.busy())
        return;
    const QString text = m_formula->text();
    const QStringList formulas = formulasOf(text);
    if (formulas.size() > MostGraphs) {
        shell::ShowMessage(this, QMessageBox::Warning,
            QStringLiteral("Можно построить не более %1 графиков сразу, а в поле %2 формул, "
                           "разделённых «;».")
                .arg(MostGraphs)
                .arg(formulas.size()));
        return;
    }
    if (!m_tools.takeFormulas(formulas))
        return;
    m_plotted = text;
    m_formulas = formulas;
    draw();
    enableMenu();
    QString message;
    std::size_t taken = 0;
    bool cutShort = false;
    for (const Graph &graph : m_graphs) {
        taken += graph.sampling.taken;
        cutShort = cutShort || graph.sampling.cutShort;
    }
    const std::size_t samples = plotter::Abscissae().size() * m_graphs.size();
    if (m_stopped)
        message = QString::fromStdString(plotter::StoppedMessage(taken, samples));
    else if (cutShort)
        message = QString::fromStdString(
            plotter::CutShortMessage(taken, samples, m_scriptControl.Timeout));
    for (const Graph &graph : m_graphs) {
        if (!graph.sampling.points.empty() || !graph.sampling.firstFailure)
            continue;
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        if (m_graphs.size() > 1)
            message += QStringLiteral("y=%1: ").arg(graph.formula);
        message += QString::fromStdString(texts::EngineErrorMessage(*graph.sampling.firstFailure));
    }
    if (!message.isEmpty())
        shell::ShowMessage(this, QMessageBox::Warning, message);
}

void PlotWindow::draw()
{
    // A redraw that falls due during a drawing (it was asked for before the drawing began) runs
    // after it, at the view of that moment.
    if (m_busyInput.busy()) {
        m_drawAgain = true;
        return;
    }
    m_graphs.clear();
    {
        shell::BusyStretch busy(m_busyInput);
        busy.stops(m_scriptControl);
        plotter::SamplingBudget budget
            = plotter::ClickBudget(m_scriptControl.Timeout, m_steadyClock);
        budget.stop = busy.stopToken();
        m_canvas->clear();
        m_canvas->setScale(m_view.left, m_view.top, m_view.right, m_view.bottom);
        DrawAxes(*m_canvas, m_view, m_grid->isChecked());
        m_scriptControl.setRegional(shell::RegionalFromLocale(QLocale()));
        const std::span<const plotter::Abscissa> abscissae = abscissaeOf(m_view);
        std::vector<std::string> formulas;
        for (const QString &formula : std::as_const(m_formulas))
            formulas.push_back(formula.toStdString());
        // Every graph in one piece of work, under one budget: those after it ran out are skipped
        // whole.
        std::vector<plotter::Sampling> samplings = busy.run([&] {
            std::vector<plotter::Sampling> all;
            for (const std::string &formula : formulas) {
                if (!all.empty() && all.back().cutShort)
                    all.emplace_back().cutShort = true;
                else
                    all.push_back(plotter::SampleFormula(
                        m_scriptControl, formula, abscissae, budget, m_tools.parameters()));
            }
            return all;
        });
        for (qsizetype i = 0; i < m_formulas.size(); ++i) {
            Graph graph { m_formulas[i], GraphColour(int(i), m_canvas->foreground()),
                std::move(samplings[std::size_t(i)]) };
            m_canvas->setInk(graph.ink);
            for (const plotter::PlotPoint &point : graph.sampling.points)
                m_canvas->setPoint(point.x, point.y);
            m_graphs.push_back(std::move(graph));
        }
        m_canvas->setInk(m_canvas->foreground());
        m_tools.follow(m_formulas, budget, busy);
        if (m_graphs.size() > 1) {
            // A graph of which no sample could be plotted has no colour on the canvas to name.
            std::vector<LegendEntry> legend;
            for (const Graph &graph : m_graphs) {
                if (!graph.sampling.points.empty())
                    legend.push_back({ QStringLiteral("y=") + graph.formula, graph.ink });
            }
            DrawLegend(*m_canvas, legend);
        }
        m_functions.clear();
        m_points = {};
        if (pointsWanted())
            findPoints(budget, busy);
        const QScopedValueRollback<std::optional<script::Deadline>> drawing(
            m_drawingUntil, budget.deadline);
        m_trace->follow();
        m_stopped = busy.stopped();
    }
    describe();
    if (m_trace->isActive())
        m_canvas->setAccessibleDescription(m_trace->readout());
    showPoints();
    if (std::exchange(m_drawAgain, false))
        changeView(m_view);
}

std::span<const plotter::Abscissa> PlotWindow::abscissaeOf(const plotter::PlotView &view)
{
    if (view.left == plotter::DesignView.left && view.right == plotter::DesignView.right)
        return plotter::Abscissae();
    if (m_spread.empty() || m_spreadLeft != view.left || m_spreadRight != view.right) {
        m_spread = plotter::SpreadAbscissae(view.left, view.right);
        m_spreadLeft = view.left;
        m_spreadRight = view.right;
    }
    return m_spread;
}

void PlotWindow::resizeEvent(QResizeEvent *event)
{
    shell::DesignSurface::resizeEvent(event);
    const bool drawn = m_canvas->hasPicture() || m_redrawPending;
    placeControls(size() - shell::twipsSize(ClientWidth, ClientHeight));
    // The view keeps its ranges on the new canvas: only the scale changes.
    if (drawn)
        changeView(m_view);
}

void PlotWindow::placeControls(QSize grown)
{
    const int dx = grown.width() * shell::TwipsPerPixel, dy = grown.height() * shell::TwipsPerPixel;
    m_canvas->setGeometry(
        shell::twipsRect(CanvasLeft, CanvasTop, CanvasWidth + dx, CanvasHeight + dy));
    for (const Control &row : Controls) {
        if (auto *control = findChild<QWidget *>(QString::fromLatin1(row.name)))
            control->setGeometry(shell::twipsRect(row.left, row.top + dy, row.width, row.height));
    }
    QList<shell::Segment> frame(std::begin(Frame), std::end(Frame));
    for (shell::Segment &segment : frame) {
        for (int *x : { &segment.x1, &segment.x2 })
            *x += *x == FrameRight ? dx : 0;
        for (int *y : { &segment.y1, &segment.y2 })
            *y += *y == FrameBottom ? dy : 0;
    }
    setSegments(frame);
}

void PlotWindow::changeView(const plotter::PlotView &view)
{
    m_view = view;
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QMetaObject::invokeMethod(this, &PlotWindow::redrawPending, Qt::QueuedConnection);
}

void PlotWindow::redrawPending()
{
    m_redrawPending = false;
    draw();
    enableMenu();
}

void PlotWindow::zoom(double x, double y, double xFactor, double yFactor)
{
    if (const auto zoomed = plotter::ZoomedView(m_view, x, y, xFactor, yFactor))
        changeView(*zoomed);
}

void PlotWindow::pan(double dx, double dy)
{
    if (const auto panned = plotter::PannedView(m_view, dx, dy))
        changeView(*panned);
}

void PlotWindow::showDesignView()
{
    changeView(plotter::DesignView);
}

void PlotWindow::toggleGrid()
{
    changeView(m_view);
}

void PlotWindow::openTable()
{
    if (!m_canvas->hasPicture())
        plot();
    m_tools.openTable(m_view, m_formulas);
}

// «x = 1,25   y = 0,3153»: x to the width of a pixel, and each graph's y at the sample nearest to
// x, if one lies within a sample's spacing or so; over a ring, what its point is.
void PlotWindow::showCoordinates(double x, const QPoint &globalPos)
{
    if (!m_canvas->hasPicture())
        return;
    if (const QString marked = m_marks->tipAt(m_canvas->mapFromGlobal(globalPos));
        !marked.isEmpty()) {
        QToolTip::showText(globalPos, marked, m_canvas, m_canvas->rect());
        return;
    }
    const double pixel = m_view.width() / m_canvas->image().width();
    const int decimals = std::max(0, int(std::ceil(-std::log10(pixel))));
    QString text = QStringLiteral("x = ") + RegionalNumber(x, 'f', decimals);
    const double reach = 1.5 * m_view.width() / double(plotter::Abscissae().size());
    for (const Graph &graph : m_graphs) {
        const std::vector<plotter::PlotPoint> &points = graph.sampling.points;
        if (points.empty())
            continue;
        auto nearest = std::lower_bound(points.begin(), points.end(), x,
            [](const plotter::PlotPoint &p, double at) { return p.x < at; });
        if (nearest == points.end()
            || (nearest != points.begin() && x - std::prev(nearest)->x < nearest->x - x))
            --nearest;
        if (std::fabs(nearest->x - x) > reach)
            continue;
        const QString y = RegionalNumber(nearest->y, 'g', 4);
        text += m_graphs.size() == 1
            ? QStringLiteral("   y = ") + y
            : QStringLiteral("\ny=%1: %2").arg(tooltipFormula(graph.formula), y);
    }
    QToolTip::showText(globalPos, text, m_canvas, m_canvas->rect());
}

// «x от -10 до 10, y от -2 до 2; y=cos(x): 4000 точек из 4000», and for each graph whether it was
// cut short or failed.
void PlotWindow::describe()
{
    const auto [left, right] = rangeTexts(m_view.left, m_view.right);
    const auto [bottom, top] = rangeTexts(m_view.bottom, m_view.top);
    QString text = QStringLiteral("x от %1 до %2, y от %3 до %4").arg(left, right, bottom, top);
    const std::size_t samples = plotter::Abscissae().size();
    for (const Graph &graph : m_graphs) {
        text += QStringLiteral("; y=%1: %2 из %3")
                    .arg(graph.formula, pointCount(graph.sampling.points.size()))
                    .arg(samples);
        if (graph.sampling.cutShort)
            text += m_stopped ? QStringLiteral(", построение прервано клавишей Esc")
                              : QStringLiteral(", построение прервано: истекло отведённое время");
        else if (graph.sampling.points.empty() && graph.sampling.firstFailure)
            text += QStringLiteral(", ошибка: ")
                + QString::fromStdString(texts::EngineErrorMessage(*graph.sampling.firstFailure));
    }
    m_canvas->setAccessibleDescription(text);
    shell::announceAtFocus(this, text);
}

void PlotWindow::enableMenu()
{
    const bool picture = m_canvas->hasPicture();
    m_copy->setEnabled(picture);
    m_save->setEnabled(picture);
    m_traceAction->setEnabled(picture);
}

plotter::FormulaFunction &PlotWindow::functionOf(std::size_t graph)
{
    if (m_functions.size() != m_graphs.size()) {
        m_functions.clear();
        for (const Graph &g : m_graphs)
            m_functions.emplace_back(
                m_scriptControl, g.formula.toStdString(), m_tools.parameters());
    }
    return m_functions[graph];
}

QString PlotWindow::tracedTitle(int graph) const
{
    return QStringLiteral("y=") + m_graphs[std::size_t(graph)].formula;
}

script::Result<double> PlotWindow::tracedValue(int graph, double x)
{
    plotter::FormulaFunction &function = functionOf(std::size_t(graph));
    // Within a drawing, the drawing's budget and busy stretch hold.
    if (m_drawingUntil)
        return function.valueAt(x, *m_drawingUntil);
    // Elsewhere the step is a stretch of its own, which Esc stops.
    shell::BusyStretch busy(m_busyInput);
    busy.stops(m_scriptControl);
    const script::Deadline deadline = plotter::ClickBudget(m_scriptControl.Timeout).deadline;
    return busy.run([&function, x, deadline] { return function.valueAt(x, deadline); });
}

bool PlotWindow::pointsWanted() const
{
    return m_pointsAction->isChecked() || m_pointsWindow;
}

void PlotWindow::findPoints(const plotter::SamplingBudget &budget, shell::BusyStretch &busy)
{
    std::vector<plotter::SearchedGraph> graphs;
    for (std::size_t i = 0; i < m_graphs.size(); ++i) {
        plotter::FormulaFunction &function = functionOf(i);
        graphs.push_back({ [&function, &budget](double x) -> std::optional<double> {
                              const script::Result<double> y = function.valueAt(x, budget.deadline);
                              if (!y.ok())
                                  return std::nullopt;
                              return y.value();
                          },
            m_graphs[i].sampling.points });
    }
    // The search runs where the plot's sampling runs, so that Esc stops it too.
    m_points = busy.run([&] {
        return plotter::FindPointsOfInterest(graphs, m_view.left, m_view.right,
            m_view.width() / double(plotter::Abscissae().size()),
            [&budget, stop = busy.stopToken()] {
                return stop.stop_requested() || budget.now() >= budget.deadline;
            });
    });
}

void PlotWindow::showPoints()
{
    std::vector<PlotMarks::Ring> rings;
    std::vector<PointsWindow::Row> rows;
    for (const plotter::PointOfInterest &point : m_points.points) {
        const QString kind = QString::fromUtf8(plotter::PointKindName(point.kind));
        const Graph &graph = m_graphs[point.graph];
        rings.push_back({ point.x, point.y, graph.ink, kind });
        QString title = QStringLiteral("y=") + graph.formula;
        if (point.kind == plotter::PointKind::Intersection)
            title += QStringLiteral(" и y=") + m_graphs[point.other].formula;
        rows.push_back({ title, kind, point.x, point.y });
    }
    if (!m_pointsAction->isChecked())
        rings.clear();
    m_marks->setRings(std::move(rings));
    if (m_pointsWindow)
        m_pointsWindow->showPoints(std::move(rows), m_points.cutShort);
}

void PlotWindow::openPointsList()
{
    // The list shows the points that the rings mark.
    m_pointsAction->setChecked(true);
    if (m_pointsWindow) {
        BringBack(m_pointsFrame);
    } else {
        m_pointsWindow = new PointsWindow;
        m_pointsFrame = ShowBesidePlot(this, m_pointsWindow, true);
    }
    if (m_canvas->hasPicture())
        changeView(m_view);
}

void PlotWindow::showMenu(const QPoint &globalPos)
{
    enableMenu();
    m_menu->popup(globalPos);
}

void PlotWindow::copyPlot()
{
    if (m_canvas->hasPicture())
        QGuiApplication::clipboard()->setImage(m_canvas->image());
}

void PlotWindow::savePlot()
{
    if (!m_canvas->hasPicture())
        return;
    if (m_saveFolder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_saveFolder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    const std::string name
        = plotter::PlotFileName(m_plotted.toStdString(), plotter::PlotFileFormat::Png);
    QString filter = PngFilter;
    const QString path = m_chooseSaveFile(this, QStringLiteral("Сохранить график"),
        QDir(m_saveFolder).filePath(QString::fromStdString(name)),
        PngFilter + QStringLiteral(";;") + SvgFilter, &filter);
    if (path.isEmpty())
        return;
    const plotter::PlotFileFormat format = plotter::FormatOfFileName(path.toStdString(),
        filter == SvgFilter ? plotter::PlotFileFormat::Svg : plotter::PlotFileFormat::Png);
    QStringList titles;
    for (const Graph &graph : m_graphs)
        titles.append(QStringLiteral("y=") + graph.formula);
    const PlotFileSaved saved
        = SavePlotFile(*m_canvas, path, format, titles.join(QStringLiteral("; ")));
    if (saved.ok()) {
        m_saveFolder = QFileInfo(path).absolutePath();
        return;
    }
    shell::ShowMessage(this, QMessageBox::Warning,
        QStringLiteral("Не удалось сохранить график в файл «%1».\n%2")
            .arg(QDir::toNativeSeparators(path), saved.error()));
}

} // namespace plotter
