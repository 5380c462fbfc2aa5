#include "about/aboutdialog.h"

#include "app/mainwindow.h"
#include "shell/twips.h"
#include "tests/support/widgettest.h"
#include "texts/appsettings.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

using shell::twipsRect;

QString labelText(const QWidget *dialog, const char *name)
{
    return control<QLabel>(dialog, name)->text();
}

QString buttonText(const QWidget *dialog, const char *name)
{
    return control<QPushButton>(dialog, name)->text();
}

// Shows the dialog, not modally, and makes it the active window, as exec() would.
void showActive(about::AboutDialog &dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

const QString Description
    = QString::fromUtf8("Данное приложение содержит пакет математических программ.")
    + QString(63, QLatin1Char(' ')) + QString::fromUtf8("Разработано:")
    + QString(34, QLatin1Char(' ')) + QString::fromUtf8(texts::MakerCredit)
    + QString(3, QLatin1Char(' ')) + QString::fromUtf8("Наш сайт:");

TEST(AboutDialog, LoadWritesTheTextsAndEveryOpeningShowsTheSame)
{
    for (int opening = 0; opening < 2; ++opening) {
        about::AboutDialog dialog;
        EXPECT_EQ(dialog.objectName(), "frmAbout");
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("About  ЗАВИРЕКС"));
        EXPECT_EQ(labelText(&dialog, "lblTitle"), QString::fromUtf8(" ЗАВИРЕКС"));
        EXPECT_EQ(labelText(&dialog, "lblVersion"), "Version 1.0.0");
        EXPECT_EQ(labelText(&dialog, "Label1"), QString::fromUtf8(texts::MakerName));
        EXPECT_EQ(labelText(&dialog, "Label2"), Description);
        EXPECT_EQ(buttonText(&dialog, "Command1"), "ZAVIREX.EXAMPLE.ORG");
        EXPECT_EQ(buttonText(&dialog, "cmdOK"), "OK");
        EXPECT_EQ(buttonText(&dialog, "cmdSysInfo"), "&System Info...");
    }
}

TEST(AboutDialog, ControlsStandAtTheirDesignPlacesInTheirDesignFonts)
{
    struct Place {
        const char *name;
        QRect rect;
        const char *family;
        double points;
        bool italic;
    };
    const Place places[] = {
        { "Command1", twipsRect(1800, 3480, 3735, 375), "Trebuchet MS", 12, false },
        { "cmdOK", twipsRect(4320, 4320, 1260, 375), "MS Sans Serif", 8.25, false },
        { "cmdSysInfo", twipsRect(4320, 4800, 1245, 495), "MS Sans Serif", 8.25, false },
        { "Label2", twipsRect(240, 1680, 5295, 2175), "MS Sans Serif", 13.5, false },
        { "Label1", twipsRect(120, 1200, 4935, 615), "MS Sans Serif", 18, true },
        { "lblTitle", twipsRect(960, 240, 3885, 480), "MS Sans Serif", 18, false },
        { "lblVersion", twipsRect(960, 720, 3885, 465), "MS Sans Serif", 18, false },
    };
    about::AboutDialog dialog;
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        auto *widget = control<QWidget>(&dialog, p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.rect);
        EXPECT_EQ(widget->font().family(), p.family);
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), p.points);
        EXPECT_TRUE(widget->font().bold());
        EXPECT_EQ(widget->font().italic(), p.italic);
    }
    auto *icon = control<QLabel>(&dialog, "picIcon");
    EXPECT_EQ(icon->geometry(), twipsRect(120, 120, 780, 780));
    EXPECT_EQ(icon->frameShape(), QFrame::WinPanel);
    EXPECT_EQ(icon->frameShadow(), QFrame::Sunken);
    // The buttons and the icon lie above the labels.
    const QObjectList children = dialog.children();
    EXPECT_GT(children.indexOf(icon), children.indexOf(control<QLabel>(&dialog, "Label2")));
    EXPECT_GT(children.indexOf(control<QPushButton>(&dialog, "cmdOK")),
        children.indexOf(control<QLabel>(&dialog, "lblVersion")));
}

TEST(AboutDialog, IsAFixedTopLevelDialogWithOnlyACloseBox)
{
    MainWindow frame;
    about::AboutDialog dialog(&frame);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.size(), shell::twipsSize(5700, 5430));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // The client area stands at the design place, where it fits the screen.
    EXPECT_EQ(dialog.geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft(),
        shell::twipsPoint(4995, 2685));
}

// The lines of Label2 as the label's word wrap lays them out in its font and width.
QStringList wrappedLines(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines.append(label->text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST(AboutDialog, DescriptionBreaksIntoItsDesignedLines)
{
    about::AboutDialog dialog;
    auto *label = control<QLabel>(&dialog, "Label2");
    EXPECT_TRUE(label->wordWrap());
    const QStringList lines = wrappedLines(label);
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines.at(lines.size() - 3).startsWith(QString::fromUtf8("Разработано:")));
    EXPECT_EQ(lines.at(lines.size() - 3), QString::fromUtf8("Разработано:"));
    EXPECT_EQ(lines.at(lines.size() - 2), QString::fromUtf8(texts::MakerCredit));
    EXPECT_EQ(lines.last(), QString::fromUtf8("Наш сайт:"));
    // All of it fits the label, and "Наш сайт:" stands above the web-site button.
    const int lineHeight = QFontMetrics(label->font()).lineSpacing();
    EXPECT_LE(
        label->y() + lines.size() * lineHeight, control<QPushButton>(&dialog, "Command1")->y());
}

TEST(AboutDialog, OpensWithTheFocusOnOkAndTabsThroughTheButtonsInOrder)
{
    about::AboutDialog dialog;
    showActive(dialog);
    auto *ok = control<QPushButton>(&dialog, "cmdOK");
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
    const char *order[] = { "cmdSysInfo", "Command1", "cmdOK" };
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

TEST(AboutDialog, OkEnterEscAndTheCloseBoxCloseIt)
{
    const std::pair<const char *, std::function<void(about::AboutDialog &)>> ways[] = {
        { "OK",
            [](about::AboutDialog &d) {
                QTest::mouseClick(control<QPushButton>(&d, "cmdOK"), Qt::LeftButton);
            } },
        { "Enter",
            [](about::AboutDialog &) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } },
        { "Esc", [](about::AboutDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); } },
        { "close box", [](about::AboutDialog &d) { EXPECT_TRUE(d.close()); } },
    };
    for (const auto &[name, closeIt] : ways) {
        SCOPED_TRACE(name);
        about::AboutDialog dialog;
        showActive(dialog);
        QSignalSpy finished(&dialog, &QDialog::finished);
        closeIt(dialog);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted)) << "as OK does";
    }
}

// Records the addresses that QDesktopServices hands to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

TEST(AboutDialog, WebButtonHandsTheAddressToTheBrowserOncePerPress)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    about::AboutDialog dialog;
    showActive(dialog);
    for (int press = 0; press < 3; ++press)
        QTest::mouseClick(control<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.urls, QList<QUrl>(3, QUrl(QStringLiteral("https://zavirex.example.org"))));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AboutDialog, WebButtonSaysSoWhenNoBrowserStarts)
{
    // The offscreen platform has no browser to hand an address to; elsewhere one might start.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "needs a platform without a browser";
    about::AboutDialog dialog;
    showActive(dialog);
    MessageBoxCatcher messages;
    QTest::mouseClick(control<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QString::fromUtf8(" ЗАВИРЕКС"));
    EXPECT_EQ(messages.messages[0].text, QString::fromUtf8("Не удалось запустить браузер."));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AboutDialog, SystemInfoHereShowsTheOneMessageAndStaysOpen)
{
    const std::pair<const char *, std::function<void(about::AboutDialog &)>> presses[] = {
        { "click",
            [](about::AboutDialog &d) {
                QTest::mouseClick(control<QPushButton>(&d, "cmdSysInfo"), Qt::LeftButton);
            } },
        { "Alt+S", [](about::AboutDialog &d) { QTest::keyClick(&d, Qt::Key_S, Qt::AltModifier); } },
        { "Enter on it",
            [](about::AboutDialog &d) {
                control<QPushButton>(&d, "cmdSysInfo")->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } },
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        about::AboutDialog dialog;
        showActive(dialog);
        MessageBoxCatcher messages;
        press(dialog);
        // The access key animates the click, which ends a moment later; the wait's bound is far
        // beyond any delay of a busy machine.
        ASSERT_TRUE(QTest::qWaitFor([&messages] { return !messages.messages.isEmpty(); }, 60000));
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].title, QString::fromUtf8(" ЗАВИРЕКС"));
        EXPECT_EQ(messages.messages[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(messages.messages[0].icon, QMessageBox::NoIcon);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(AboutDialog, MenuOpensItModallyWhileTheClockRuns)
{
    MainWindow frame;
    frame.show();
    int ticks = 0;
    frame.setTimeSource([&ticks] { return QTime(10, 0, 0).addSecs(++ticks); });
    QPointer<QWidget> seen;
    QString captionAtOpening;
    bool modal = false;
    QTimer::singleShot(100, [&] {
        seen = QApplication::activeModalWidget();
        ASSERT_TRUE(seen);
        modal = seen->windowModality() == Qt::ApplicationModal && seen->parentWidget() == &frame;
        captionAtOpening = frame.windowTitle();
        QTimer::singleShot(1200, [&] {
            EXPECT_NE(frame.windowTitle(), captionAtOpening) << "the clock kept running";
            QTest::keyClick(seen, Qt::Key_Escape);
        });
    });
    control<QAction>(&frame, "About")->trigger();
    ASSERT_TRUE(seen.isNull()) << "closed and destroyed when the opening returns";
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

#include "aboutdialog_test.moc"
