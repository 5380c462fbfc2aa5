#pragma once

#include <QWidget>

#include <span>

namespace shell {

// What a screen reader says for a control whose own caption does not say it: a text box, whose
// name is the caption of its label in the design, or a key whose caption is a symbol or appears
// twice in its window.
struct AccessibleText {
    const char *control;
    const char *name; // nullptr: the control's caption names it
    const char *label = nullptr; // the design label beside the control, made its buddy
    const char *description = nullptr;
};

// Gives the named controls of window their accessible names and descriptions and their labels;
// UTF-8 texts.
void setAccessibleTexts(QWidget *window, std::span<const AccessibleText> texts);

// Says text where the keyboard focus is inside window, without moving the focus, for a result
// written into a control that does not have it, or written by a key into the focused box itself:
// the focused widget's description becomes text until the focus leaves that widget, and the
// screen reader (Orca among them) speaks it at once. Nothing is said when the focus is outside
// window.
void announceAtFocus(QWidget *window, const QString &text);

} // namespace shell
