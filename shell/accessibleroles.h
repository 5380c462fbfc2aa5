#pragma once

#include <QMetaObject>

#include <functional>
#include <initializer_list>

class QWidget;

namespace shell {

// Gives the screen reader roles that let it follow the focus inside the one frame of the
// program: a tool window (QMdiSubWindow) is a named panel of the frame, not a frame of its own,
// whose events a screen reader drops as coming from a window that is not active; the widgets of
// the classes given as images are images described by their accessible description. Call once,
// before the first of those widgets is made.
void installAccessibleRoles(std::initializer_list<const QMetaObject *> images);

// Builds a window without telling the screen reader of each step; it learns of the window when
// the window is shown. A screen reader handles the events of the building late, when the window
// may be shown with the focus in a text box, and takes that box for its focus silently on the
// caret the box sent when it was made: the focus's own event then says nothing.
QWidget *buildUnheard(const std::function<QWidget *()> &build);

} // namespace shell
