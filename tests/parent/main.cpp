// Uses a window and the engine through their headers, which need C++20.
#include "formula/formulawindow.h"
#include "plotter/abscissae.h"
#include "script/scriptcontrol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FormulaWindow window;
    script::ScriptControl engine;
    return engine.Eval("1+1").ok() ? 0 : 1;
}
