#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTime>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QTimer;

// The multiple-document frame "p": its menus, the caption clock and the rules by which the tool
// windows are opened (one instance each, brought to the front) and closed (destroyed).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Tool { Calculator, Formula, Plotter };

    explicit MainWindow(QWidget *parent = nullptr);

    // Shows the main window and opens the calculator inside it: the program's start.
    void start();

    // Opens a tool window: creates it from its design if it does not exist, then brings it to the
    // front with the focus. Returns its subwindow.
    QMdiSubWindow *openTool(Tool tool);
    void openAbout();

    // The clock reads the time of day through this, so that tests can set it.
    void setTimeSource(std::function<QTime()> source);

    QMdiArea *mdiArea() const { return m_mdi; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createKeys();
    // F10: the menu bar with the first menu open, as on today's desktops.
    void openFirstMenu();
    void updateCaption();

    QMdiArea *m_mdi = nullptr;
    QTimer *m_timer = nullptr;
    QString m_baseCaption;
    std::function<QTime()> m_now;
    QPointer<QMdiSubWindow> m_tools[3];
};
