#include "app/mainwindow.h"

#include "about/aboutdialog.h"
#include "calculator/calculatorwindow.h"
#include "formula/formulawindow.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotwindow.h"
#include "shell/accessibleroles.h"
#include "shell/appicon.h"
#include "shell/designform.h"
#include "shell/latinmnemonics.h"
#include "shell/qttranslation.h"
#include "shell/screenplacement.h"
#include "shell/twips.h"
#include "texts/appsettings.h"
#include "texts/clockcaption.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr int ClientLeft = 3060;
constexpr int ClientTop = 2100;
constexpr int ClientWidth = 9810;
constexpr int ClientHeight = 7155;
const QColor ClientBackground { 0x80, 0x80, 0x80 };

// Fixed border, title and close box. Qt's styles draw a subwindow's close box only together with
// its system menu, so the menu hint is needed for the close box to appear at all; the fixed-size
// hint takes "Size" out of that menu.
constexpr Qt::WindowFlags DialogFrame = Qt::SubWindow | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
    | Qt::MSWindowsFixedSizeDialogHint;
// The plotter's frame can also be resized and maximized.
constexpr Qt::WindowFlags GrowingFrame = Qt::SubWindow | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
    | Qt::WindowMaximizeButtonHint;

struct ToolDesign {
    const char *action;
    const char *caption;
    Qt::WindowFlags frame;
    int clientWidth, clientHeight; // the tool window's design client area, in twips
    QWidget *(*create)();
};

const ToolDesign Tools[] = {
    { "Kal", "КАЛЬКУЛЯТОР", DialogFrame, 8070, 4710,
        []() -> QWidget * { return new calculator::CalculatorWindow; } },
    { "jik", "&ВЫЧИСЛИТЕЛЬ ФОРМУЛ", DialogFrame, 7320, 5925,
        []() -> QWidget * { return new FormulaWindow; } },
    { "mnuNewGrafic", "&МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ", GrowingFrame, 8295, 5400,
        []() -> QWidget * { return new plotter::PlotWindow; } },
};

// The size of a tool window with the frame that the style draws round its design client area,
// measured on a frame that is never shown; a frame draws itself only inside a parent.
QSize frameSizeOf(const ToolDesign &tool)
{
    QWidget parent;
    QMdiSubWindow frame(&parent, tool.frame);
    auto *client = new QWidget;
    client->setFixedSize(shell::twipsSize(tool.clientWidth, tool.clientHeight));
    frame.setWidget(client);
    frame.adjustSize();
    return frame.size();
}

// The design's client area, grown where a tool window with the frame of the style in use would
// not fit in it whole: a style's title bar may be taller than the one the design was drawn for.
QSize openingClientSize()
{
    QSize size = shell::twipsSize(ClientWidth, ClientHeight);
    for (const ToolDesign &tool : Tools)
        size = size.expandedTo(frameSizeOf(tool));
    return size;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_now([] { return QTime::currentTime(); })
{
    shell::installFontSubstitutes();
    // This window was made before the program's font changed; its menu bar must be measured in
    // the new font at once, not when the font change reaches it later.
    setFont(QApplication::font());
    shell::installApplicationIcon();
    shell::installQtTranslation();
    setObjectName(QStringLiteral("p"));
    setWindowTitle(QString::fromUtf8(texts::MainWindowCaption));
    // A screen reader names the frame without the clock, which it would read at every
    // announcement of the frame.
    setAccessibleName(QString::fromUtf8(texts::MainWindowCaption));
    shell::installAccessibleRoles({ &plotter::PlotCanvas::staticMetaObject });

    m_mdi = new QMdiArea(this);
    m_mdi->setFrameShape(QFrame::NoFrame);
    m_mdi->setBackground(ClientBackground);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    createMenus();
    createKeys();
    // The client area at its design place on the screen; the menu bar stands above it.
    const int menuHeight = menuBar()->sizeHint().height();
    shell::placeOnScreen(this,
        QRect(shell::twipsPoint(ClientLeft, ClientTop), openingClientSize())
            .adjusted(0, -menuHeight, 0, 0),
        nullptr, shell::Sizing::ShrinkToFit);

    // The Load: the clock builds every caption from the caption the window was created with.
    m_baseCaption = windowTitle();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::updateCaption);
    m_timer->start();
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&ЗАПУСК"));
    file->setObjectName(QStringLiteral("file"));
    for (std::size_t i = 0; i < std::size(Tools); ++i) {
        QAction *action = file->addAction(QString::fromUtf8(Tools[i].caption));
        action->setObjectName(QString::fromLatin1(Tools[i].action));
        connect(action, &QAction::triggered, this, [this, i] { openTool(Tool(i)); });
    }
    QAction *exit = file->addAction(QStringLiteral("&ВЫХОД"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *info = menuBar()->addMenu(QStringLiteral("&ИНФО"));
    info->setObjectName(QStringLiteral("About2"));
    QAction *about = info->addAction(QStringLiteral("&О ПРОГРАММЕ"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &MainWindow::openAbout);
}

void MainWindow::createKeys()
{
    // The keys of today's desktops beside the design's menus; each works wherever the focus is
    // in the frame. A tool window's own system menu already closes it by the platform's keys for
    // closing, which include Ctrl+F4 on some desktops only: a second Ctrl+F4 there would make
    // the key ambiguous and do nothing.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    const bool framesClose = QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey);
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        { QKeySequence(Qt::Key_F10), [this] { openFirstMenu(); } },
        { framesClose ? QKeySequence() : closeKey, [this] { m_mdi->closeActiveSubWindow(); } },
        { QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { m_mdi->activateNextSubWindow(); } },
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
            [this] { m_mdi->activatePreviousSubWindow(); } },
    };
    for (const auto &[key, handler] : keys) {
        if (key.isEmpty())
            continue;
        auto *action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    }
    new shell::LatinMnemonics(menuBar());
}

void MainWindow::openFirstMenu()
{
    const QList<QAction *> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.first());
}

void MainWindow::start()
{
    show();
    // The keyboard comes to the new window also where no window manager hands it over (a bare
    // X server, a kiosk session), so that the focus in the calculator is a real one.
    activateWindow();
    openTool(Tool::Calculator);
}

QMdiSubWindow *MainWindow::openTool(Tool tool)
{
    const auto index = std::size_t(tool);
    QPointer<QMdiSubWindow> &slot = m_tools[index];
    if (!slot) {
        const ToolDesign &design = Tools[index];
        QWidget *content = shell::buildUnheard(design.create);
        slot = m_mdi->addSubWindow(content, design.frame);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        // The frame takes the focus when clicked, as the toolkit's frames do, but it is no Tab
        // stop of its own: Tab and Shift+Tab go round the window's controls only.
        slot->setFocusPolicy(Qt::ClickFocus);
        slot->setWindowIcon(windowIcon());
        // The frame follows the client area: the user cannot resize a window of a fixed one, and
        // the one that grows opens at its design's size, its smallest.
        slot->adjustSize();
        if (content->minimumSize() == content->maximumSize())
            slot->setFixedSize(slot->size());
        else
            slot->setMinimumSize(slot->size());
    }
    slot->show();
    m_mdi->setActiveSubWindow(slot);
    slot->raise();
    return slot;
}

void MainWindow::openAbout()
{
    about::AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::setTimeSource(std::function<QTime()> source)
{
    m_now = std::move(source);
}

void MainWindow::updateCaption()
{
    const QTime now = m_now();
    const std::string caption = texts::ClockCaption(
        m_baseCaption.toStdString(), { now.hour(), now.minute(), now.second() });
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_mdi->closeAllSubWindows();
    event->accept();
}
