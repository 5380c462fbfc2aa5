#pragma once

#include <QIcon>
#include <QString>

namespace shell {

// The menu entry's name, which is also the program's id: desktops find the icon and the name of
// a running program through it.
inline const QString DesktopId = QStringLiteral("org.example.zavirex");

// The program's one icon, drawn from its SVG at whatever size is asked for. It names 16, 32 and 48
// pixels as its sizes: those go into the window system's icon property of every window.
QIcon applicationIcon();

// Makes the icon the application's window icon, so that every window shows it, and names the
// installed menu entry.
void installApplicationIcon();

} // namespace shell
