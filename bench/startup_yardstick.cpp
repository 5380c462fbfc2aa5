// The yardstick of startup_bench: a bare Qt Widgets program that shows what ЗАВИРЕКС shows at
// start, in the same kind of window and with nothing of ours: a multiple-document main window
// with a menu bar of two menus and one sub-window of 46 push buttons with short captions, all in
// the default font.
#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

#include <iterator>

namespace {

// clang-format off
const char *const Captions[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "+-",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "+-",
    "+", "-", "*", "/", "^", "sqrt", "sin", "cos", "tg", "ctg", "C", "M",
    "M1", "M2", "MC", "=", "(", ")", "x", "y", "%", "Exit",
};
// clang-format on
static_assert(std::size(Captions) == 46);

QWidget *keypad()
{
    auto *pad = new QWidget;
    pad->setWindowTitle(QStringLiteral("Keypad"));
    auto *grid = new QGridLayout(pad);
    constexpr int Columns = 6;
    for (int i = 0; i < int(std::size(Captions)); ++i)
        grid->addWidget(
            new QPushButton(QString::fromLatin1(Captions[i])), i / Columns, i % Columns);
    return pad;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    auto *mdi = new QMdiArea;
    window.setCentralWidget(mdi);
    QMenu *start = window.menuBar()->addMenu(QStringLiteral("&Start"));
    for (const char *item : { "Calculator", "&Formula", "&Plotter", "E&xit" })
        start->addAction(QString::fromLatin1(item));
    window.menuBar()->addMenu(QStringLiteral("&Info"))->addAction(QStringLiteral("&About"));
    window.resize(654, 500);
    window.show();
    mdi->addSubWindow(keypad())->show();
    return app.exec();
}
