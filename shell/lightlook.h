#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace shell {

// The complete light palette the designed windows were drawn with: the toolkit's standard light
// colours (Qt's Fusion palette), whatever colour theme the desktop has chosen.
QPalette makeLightPalette();

// Gives window the light palette, with background as its window colour, so that the window and
// every control in it keep the design's light look under a dark or high-contrast theme: the
// design fixes the backgrounds, and text and lines of the theme's colours would not stand out
// on them. Windows of their own (menus, message boxes, tooltips) follow the theme.
void keepLightLook(QWidget *window, QColor background);

} // namespace shell
