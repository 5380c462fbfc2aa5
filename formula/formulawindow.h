#pragma once

#include "formula/formulahistory.h"
#include "script/scriptcontrol.h"
#include "shell/busyinput.h"
#include "shell/designform.h"

class QLineEdit;

namespace formula {
struct EditOperation;
}

// "ВЫЧИСЛИТЕЛЬ ФОРМУЛ" (Form2): buttons build an expression in the display Text1, "ОТВЕТ"
// replaces it by its value. Besides the texts of its three text boxes the window keeps the
// history of what "ОТВЕТ" evaluated, which Up and Down in the display, or the two entries the
// window adds to the display's context menu, walk through; it ends with the window.
class FormulaWindow : public shell::DesignSurface {
public:
    explicit FormulaWindow(QWidget *parent = nullptr);

    const formula::FormulaHistory &history() const { return m_history; }

    // ScriptControl1, whose settings are the window's to keep.
    script::ScriptControl &scriptControl() { return m_scriptControl1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edit(const formula::EditOperation &operation);
    void answer();
    // A step of the walk through the history: back (Up) or forward (Down).
    void recall(bool older);
    void showDisplayMenu(const QPoint &globalPos);

    QLineEdit *m_display = nullptr; // Text1
    QLineEdit *m_capitalExponent = nullptr; // Text2, the number for X
    QLineEdit *m_smallExponent = nullptr; // Text10, the number for x
    script::ScriptControl m_scriptControl1; // ScriptControl1: this window's own engine
    formula::FormulaHistory m_history;
    shell::BusyInputFilter m_busyInput;
};
