#include "shell/messages.h"

#include "texts/appsettings.h"

namespace shell {

void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(
        icon, QString::fromUtf8(texts::ApplicationTitle), text, QMessageBox::Ok, parent);
    // A message quotes what the user typed (a formula, a file name): none of it is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace shell
