#pragma once

class QString;
class QWidget;

namespace shell {

// Tells the screen reader that the focused widget's description has become text, with the text
// itself in the event, which is the form in which Orca speaks it at once. Qt's own event for a
// new description names the object instead of its text (Qt 6.4 on AT-SPI), and Orca then
// speaks nothing. Does nothing where no screen reader listens.
void sendDescriptionChange(QWidget *widget, const QString &text);

} // namespace shell
