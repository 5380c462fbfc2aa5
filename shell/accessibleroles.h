#pragma once

#include <QMetaObject>

#include <initializer_list>

namespace shell {

// Gives the screen reader roles that let it follow the focus inside the one frame of the
// program: a tool window (QMdiSubWindow) is a named panel of the frame, not a frame of its own,
// whose events a screen reader drops as coming from a window that is not active; the widgets of
// the classes given as images are images described by their accessible description; the caret of
// a text box that is not shown is not told. Call once, before the first of those widgets is made.
void installAccessibleRoles(std::initializer_list<const QMetaObject *> images);

} // namespace shell
