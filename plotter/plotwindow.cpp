#include "plotter/plotwindow.h"

#include "plotter/graphcolours.h"
#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotfile.h"
#include "plotter/plotfilename.h"
#include "plotter/plotlegend.h"
#include "shell/accessibletext.h"
#include "shell/messages.h"
#include "shell/localeregional.h"
#include "shell/twips.h"
#include "texts/engineerror.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

using shell::Control;
using shell::Kind;

constexpr shell::Font FormulaFont { "MS Sans Serif", 9.75, true };
constexpr shell::Font EqualsFont { "MS Sans Serif", 12, true };
constexpr shell::Font NoteFont { "MS Sans Serif", 18, true };

// Pic, at 120, 120, 8055 × 4215 with tab place 0, is the canvas widget made beside the table.
constexpr Control Controls[] = {
    { Kind::TextBox, "T", "cos(x)", 480, 4560, 4215, 375, FormulaFont, 1 },
    { Kind::Label, "Label1", "y=", 120, 4560, 255, 255, EqualsFont, 2 },
    { Kind::Label, "Label2", "Введите функцию в данное поле", 0, 4920, 7455, 495, NoteFont, 3 },
};

const shell::AccessibleText Accessible[] = {
    { "Pic", "График функции", nullptr,
        "Щелчок, Enter или пробел строит график; колесо мыши и клавиши плюс и минус меняют "
        "масштаб, перетаскивание и стрелки сдвигают его; правая кнопка или клавиша меню открывает "
        "меню" },
    { "T", "y=", "Label1", "Формула от x; Enter строит график" },
};

// The frame around the canvas, (0, 0)-(8280, 4440).
constexpr shell::Segment Frame[] = {
    { 0, 0, 8280, 0 },
    { 8280, 0, 8280, 4440 },
    { 8280, 4440, 0, 4440 },
    { 0, 4440, 0, 0 },
};

// The formulas of T: several are separated by «;», which the expression language does not use;
// a text without «;» is one formula, as typed.
QStringList formulasOf(const QString &text)
{
    if (!text.contains(QLatin1Char(';')))
        return { text };
    QStringList formulas;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        if (!part.trimmed().isEmpty())
            formulas.append(part.trimmed());
    }
    return formulas;
}

// A number as the user's regional settings write it, without digit grouping.
QString regionalNumber(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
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
        "Forma", "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ", 8295, 5400, shell::LightGrey, parent)
{
    m_canvas = new PlotCanvas(this);
    m_canvas->setGeometry(shell::twipsRect(120, 120, 8055, 4215));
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
    enableMenu();
    m_chooseSaveFile = [](QWidget *parent, const QString &caption, const QString &proposed,
                           const QString &filters, QString *selectedFilter) {
        return QFileDialog::getSaveFileName(parent, caption, proposed, filters, selectedFilter);
    };

    m_busyInput.watch(m_canvas);
    m_busyInput.watch(m_formula);
    connect(m_canvas, &PlotCanvas::activated, this, &PlotWindow::plot);
    connect(m_canvas, &PlotCanvas::menuRequested, this, &PlotWindow::showMenu);
    connect(m_canvas, &PlotCanvas::zoomRequested, this, &PlotWindow::zoom);
    connect(m_canvas, &PlotCanvas::panRequested, this, &PlotWindow::pan);
    connect(m_canvas, &PlotCanvas::homeRequested, this, &PlotWindow::showDesignView);
    connect(m_canvas, &PlotCanvas::gridRequested, m_grid, &QAction::trigger);
    connect(m_canvas, &PlotCanvas::copyRequested, this, &PlotWindow::copyPlot);
    connect(m_canvas, &PlotCanvas::saveRequested, this, &PlotWindow::savePlot);
    connect(m_canvas, &PlotCanvas::hovered, this, &PlotWindow::showCoordinates);
    connect(m_formula, &QLineEdit::returnPressed, this, &PlotWindow::plot);
}

void PlotWindow::plot()
{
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
    if (cutShort)
        message = QString::fromStdString(plotter::CutShortMessage(
            taken, plotter::Abscissae().size() * m_graphs.size(), m_scriptControl.Timeout));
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
    m_graphs.clear();
    {
        shell::BusyStretch busy(m_busyInput);
        plotter::SamplingBudget budget = plotter::ClickBudget(m_scriptControl.Timeout);
        budget.whenLong = [&busy] { busy.showWaitCursor(); };
        DrawAxes(*m_canvas, m_view, m_grid->isChecked());
        m_scriptControl.setRegional(shell::RegionalFromLocale(QLocale()));
        const std::span<const plotter::Abscissa> abscissae = abscissaeOf(m_view);
        bool spent = false;
        for (const QString &formula : std::as_const(m_formulas)) {
            Graph graph { formula, GraphColour(int(m_graphs.size()), m_canvas->foreground()), {} };
            // The budget covers every graph: those after it ran out are skipped whole.
            if (spent)
                graph.sampling.cutShort = true;
            else
                graph.sampling = plotter::SampleFormula(
                    m_scriptControl, formula.toStdString(), abscissae, budget);
            spent = graph.sampling.cutShort;
            m_canvas->setInk(graph.ink);
            for (const plotter::PlotPoint &point : graph.sampling.points)
                m_canvas->setPoint(point.x, point.y);
            m_graphs.push_back(std::move(graph));
        }
        m_canvas->setInk(m_canvas->foreground());
        if (m_graphs.size() > 1) {
            std::vector<LegendEntry> legend;
            for (const Graph &graph : m_graphs)
                legend.push_back({ QStringLiteral("y=") + graph.formula, graph.ink });
            DrawLegend(*m_canvas, legend);
        }
    }
    describe();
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

// «x = 1,25   y = 0,3153»: x to the width of a pixel, and each graph's y at the sample nearest to
// x, if one lies within a sample's spacing or so.
void PlotWindow::showCoordinates(double x, const QPoint &globalPos)
{
    if (!m_canvas->hasPicture())
        return;
    const double pixel = m_view.width() / m_canvas->image().width();
    const int decimals = std::max(0, int(std::ceil(-std::log10(pixel))));
    QString text = QStringLiteral("x = ") + regionalNumber(x, 'f', decimals);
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
        const QString y = regionalNumber(nearest->y, 'g', 4);
        text += m_graphs.size() == 1 ? QStringLiteral("   y = ") + y
                                     : QStringLiteral("\ny=%1: %2").arg(graph.formula, y);
    }
    QToolTip::showText(globalPos, text, m_canvas, m_canvas->rect());
}

// «x от -10 до 10, y от -2 до 2; y=cos(x): 4000 точек из 4000», and for each graph whether it was
// cut short or failed.
void PlotWindow::describe()
{
    const auto number = [](double value) { return regionalNumber(value, 'g', 6); };
    QString text = QStringLiteral("x от %1 до %2, y от %3 до %4")
                       .arg(number(m_view.left), number(m_view.right), number(m_view.bottom),
                           number(m_view.top));
    const std::size_t samples = plotter::Abscissae().size();
    for (const Graph &graph : m_graphs) {
        text += QStringLiteral("; y=%1: %2 из %3")
                    .arg(graph.formula, pointCount(graph.sampling.points.size()))
                    .arg(samples);
        if (graph.sampling.cutShort)
            text += QStringLiteral(", построение прервано: истекло отведённое время");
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
    const QString failure
        = SavePlotFile(*m_canvas, path, format, titles.join(QStringLiteral("; ")));
    if (failure.isEmpty()) {
        m_saveFolder = QFileInfo(path).absolutePath();
        return;
    }
    shell::ShowMessage(this, QMessageBox::Warning,
        QStringLiteral("Не удалось сохранить график в файл «%1».\n%2")
            .arg(QDir::toNativeSeparators(path), failure));
}

} // namespace plotter
