#include "shell/messages.h"

#include "tests/support/widgettest.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// What the label of a message box is given to show: its text and the format it reads it in.
struct Shown {
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

Shown showAndRead(const QString &text)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->objectName() == QLatin1String("qt_msgbox_label")) {
                shown.format = label->textFormat();
                shown.text = label->text();
            }
        }
        box->done(QMessageBox::Ok);
    });
    shell::ShowMessage(nullptr, QMessageBox::Warning, text);
    return shown;
}

// A formula or a file name quoted in a message is shown character for character: tags stay
// tags, line breaks stay, no picture is loaded.
TEST(MessagesTest, TheTextIsShownAsPlainText)
{
    const QString texts[] = {
        QStringLiteral("Ошибка в формуле <b>x</b>"),
        QStringLiteral("Файл «<img src=\"/etc/passwd\">» не найден"),
        QStringLiteral("первая строка\nвторая строка"),
        QStringLiteral("a &lt; b &amp; c"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Shown shown = showAndRead(text);
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.text.toStdString(), text.toStdString());
    }
}

} // namespace
