#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace shell {

// Every message of the program: a modal QMessageBox titled with ApplicationTitle, OK only, its
// text shown as plain text.
void ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text);

} // namespace shell
