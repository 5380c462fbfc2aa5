#pragma once

#include <QObject>

class QMenu;
class QMenuBar;

namespace shell {

// Lets the menus' Cyrillic access keys work while a Latin keyboard layout is active: Alt and the
// key that carries the letter in the Russian ЙЦУКЕН layout (Alt+P for «З») opens the menu of
// bar, and in an open menu the key alone picks the item, as the Cyrillic letter would. Under the
// Russian layout the keys carry the Cyrillic letters themselves and the toolkit handles them.
class LatinMnemonics : public QObject {
public:
    // Watches the key presses of the application while it lives; bar's window owns it.
    explicit LatinMnemonics(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu *menuWithMnemonic(QChar letter) const;
    bool isOwnMenu(QObject *object) const;

    QMenuBar *m_bar;
};

} // namespace shell
