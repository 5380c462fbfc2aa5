// ЗАВИРЕКС as main() starts it, timed to the calculator shown; then all three tools open and one
// plot drawn, so that the peak memory covers the program in full use.
#include "bench/startup_probe.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

// A left click in the middle of the plotter's canvas, if the plotter has one.
void plotOnce(QMdiSubWindow *plotter)
{
    QWidget *canvas = plotter->findChild<QWidget *>(QStringLiteral("Pic"));
    if (!canvas)
        return;
    const QPointF middle = QRectF(canvas->rect()).center();
    const QPointF global = canvas->mapToGlobal(middle);
    QMouseEvent press(
        QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    const auto begin = probe::Clock::now();
    QApplication app(argc, argv);
    MainWindow window;
    window.start();
    const QMdiSubWindow *calculator = window.mdiArea()->activeSubWindow();
    if (!calculator)
        return 1;
    probe::waitUntilShownAndIdle(*calculator);
    const auto shown = probe::Clock::now();

    window.openTool(MainWindow::Tool::Formula);
    plotOnce(window.openTool(MainWindow::Tool::Plotter));
    probe::waitUntilShownAndIdle(window);
    probe::report(begin, shown);
    return 0;
}
