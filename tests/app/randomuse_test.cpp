#include "app/mainwindow.h"

#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <random>

namespace {

// Stands in for the system's browser, so that the web-site button opens nothing during the test.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &) { ++opened; }

public:
    int opened = 0;
};

const char *const Formulas[] = {
    "cos(x)",
    "x^2",
    "1/x",
    "sqr(x)",
    "exp(x)",
    "X^2",
    "sin(x)*cos(x)/(1+x^2)",
    "x>0",
    "1",
    "\"x\"&x",
    "",
    "(",
    "x^40",
    "log(x)",
    "1/(x-x)",
    "Mid(\"abc\", x)",
    "String(x, \"a\")",
    "Eval(\"x\")",
    "CDate(x)",
    "Array(x)(0)",
    "#1/1/2000# + x",
    "&HFFFF + x",
    "2+*3",
    "Null",
    "x Mod 0",
    "CInt(x*10000)",
    "\"1,5\"",
    "Rnd(x)",
    "Int(x) \\ 2",
    "Abs(x) ^ 0.5",
};

// Types each character as one key press carrying its text: QTest::keyClicks only knows the
// characters of a US keyboard and asserts on Cyrillic letters and control characters.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const Qt::Key key = c == u'\t' ? Qt::Key_Tab
            : c == u'\n' || c == u'\r' ? Qt::Key_Return
                                       : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

QString randomText(std::mt19937 &random)
{
    static const QString alphabet
        = QStringLiteral("0123456789.,+-*/^()xX \"&#=<>eEHhabcQЖжё\t\n\r\x01\x1b\\_");
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += alphabet[pick(random)];
    if (random() % 40 == 0) // now and then a very long text, at times longer than a box holds
        text += QString(20000 + int(random() % 50000), QLatin1Char('9'));
    return text;
}

template <typename T> T *pickOne(const QList<T *> &items, std::mt19937 &random)
{
    return items.isEmpty() ? nullptr : items[int(random() % items.size())];
}

class RandomUse : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
        // Modal dialogs block the caller; this timer answers them like a hurried user.
        modalTimer.setInterval(2);
        QObject::connect(&modalTimer, &QTimer::timeout, [this] { answerModal(); });
        modalTimer.start();
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++modalsSeen;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const QString text = box->text();
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_FALSE(text.contains(QStringLiteral("exception"), Qt::CaseInsensitive))
                << text.toStdString();
            box->done(QMessageBox::Ok);
            return;
        }
        const QList<QPushButton *> buttons = modal->findChildren<QPushButton *>();
        // Queued: a button that opens a message box runs it outside this timer's handler, where
        // the timer can fire again to answer it.
        if (random() % 3 == 0 && !buttons.isEmpty())
            QMetaObject::invokeMethod(
                pickOne(buttons, random), &QPushButton::click, Qt::QueuedConnection);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }

    QList<QMdiSubWindow *> tools() const { return window.mdiArea()->subWindowList(); }

    void checkOneInstanceEach()
    {
        QStringList names;
        for (QMdiSubWindow *sub : tools()) {
            ASSERT_NE(sub->widget(), nullptr);
            const QString name = sub->widget()->objectName();
            EXPECT_TRUE(name == "Form1" || name == "Form2" || name == "Forma" || name == "frmTable"
                || name == "frmParams")
                << name.toStdString();
            EXPECT_FALSE(names.contains(name)) << "second instance of " << name.toStdString();
            names.append(name);
            // A failure inside a handler must never reach the user as the text of an exception,
            // and no text grows past what a box holds, however long the texts pasted into it.
            for (const QLineEdit *edit : sub->widget()->findChildren<QLineEdit *>()) {
                EXPECT_FALSE(edit->text().contains(QStringLiteral("exception"), Qt::CaseInsensitive)
                    || edit->text().contains(QStringLiteral("what()")))
                    << edit->objectName().toStdString();
                EXPECT_LE(edit->text().size(), 65535) << edit->objectName().toStdString();
            }
        }
    }

    void step()
    {
        QMdiSubWindow *sub = pickOne(tools(), random);
        QWidget *tool = sub ? sub->widget() : nullptr;
        switch (random() % 10) {
        case 0: {
            static const char *const actions[] = { "Kal", "jik", "mnuNewGrafic", "About" };
            window.findChild<QAction *>(QString::fromLatin1(actions[random() % 4]))->trigger();
            break;
        }
        case 1:
        case 2:
        case 3:
            if (tool) {
                QList<QPushButton *> buttons = tool->findChildren<QPushButton *>();
                if (QPushButton *button = pickOne(buttons, random)) {
                    button->click();
                    ++buttonsClicked;
                }
            }
            break;
        case 4:
        case 5:
            if (tool) {
                if (QLineEdit *edit = pickOne(tool->findChildren<QLineEdit *>(), random)) {
                    edit->setFocus();
                    if (random() % 2)
                        edit->clear();
                    typeText(edit, randomText(random).left(40));
                    ++textsTyped;
                    if (random() % 8 == 0)
                        edit->setText(edit->text() + randomText(random));
                }
            }
            break;
        case 6:
        case 7:
            if (tool && tool->objectName() == "Forma") {
                if (auto *formula = tool->findChild<QLineEdit *>(QStringLiteral("T")))
                    formula->setText(QString::fromUtf8(Formulas[random() % std::size(Formulas)]));
                if (auto *canvas = tool->findChild<QWidget *>(QStringLiteral("Pic"))) {
                    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
                    ++plotsClicked;
                }
            }
            break;
        case 8:
            if (sub && random() % 3 == 0)
                sub->close();
            break;
        case 9:
            if (random() % 50 == 0) {
                window.close();
                window.start();
            }
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWindow window;
    UrlSink sink;
    QTimer modalTimer;
    std::mt19937 random { qEnvironmentVariableIntValue("ZAVIREX_RANDOM_SEED") + 20261222u };
    int modalsSeen = 0;
    int buttonsClicked = 0;
    int textsTyped = 0;
    int plotsClicked = 0;
};

TEST_F(RandomUse, ThousandsOfRandomEventsKeepEveryWindowSound)
{
    window.start();
    for (int i = 0; i < 5000; ++i) {
        step();
        checkOneInstanceEach();
        if (HasFailure())
            FAIL() << "after step " << i;
    }
    // The run really used the program: every kind of event reached a window.
    EXPECT_GT(buttonsClicked, 500);
    EXPECT_GT(textsTyped, 300);
    EXPECT_GT(plotsClicked, 50);
    EXPECT_GT(modalsSeen, 20);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tools().isEmpty());
}

} // namespace

#include "randomuse_test.moc"
