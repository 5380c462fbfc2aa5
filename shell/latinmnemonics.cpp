#include "shell/latinmnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// The Russian ЙЦУКЕН letter on each key of the Latin QWERTY layout.
// clang-format off
constexpr std::pair<int, char16_t> RussianLetters[] = {
    { Qt::Key_Q, u'Й' }, { Qt::Key_W, u'Ц' }, { Qt::Key_E, u'У' }, { Qt::Key_R, u'К' },
    { Qt::Key_T, u'Е' }, { Qt::Key_Y, u'Н' }, { Qt::Key_U, u'Г' }, { Qt::Key_I, u'Ш' },
    { Qt::Key_O, u'Щ' }, { Qt::Key_P, u'З' }, { Qt::Key_BracketLeft, u'Х' },
    { Qt::Key_BracketRight, u'Ъ' }, { Qt::Key_A, u'Ф' }, { Qt::Key_S, u'Ы' }, { Qt::Key_D, u'В' },
    { Qt::Key_F, u'А' }, { Qt::Key_G, u'П' }, { Qt::Key_H, u'Р' }, { Qt::Key_J, u'О' },
    { Qt::Key_K, u'Л' }, { Qt::Key_L, u'Д' }, { Qt::Key_Semicolon, u'Ж' },
    { Qt::Key_Apostrophe, u'Э' }, { Qt::Key_Z, u'Я' }, { Qt::Key_X, u'Ч' }, { Qt::Key_C, u'С' },
    { Qt::Key_V, u'М' }, { Qt::Key_B, u'И' }, { Qt::Key_N, u'Т' }, { Qt::Key_M, u'Ь' },
    { Qt::Key_Comma, u'Б' }, { Qt::Key_Period, u'Ю' }, { Qt::Key_QuoteLeft, u'Ё' },
};
// clang-format on

// The Cyrillic letter of a key pressed under a Latin layout; null for any other key, and for
// every key under a layout whose keys carry other letters.
QChar russianLetter(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() >= 0x80)
        return {};
    for (const auto &[key, letter] : RussianLetters) {
        if (key == event->key())
            return QChar(letter);
    }
    return {};
}

QChar mnemonicOf(const QString &text)
{
    const QKeySequence sequence = QKeySequence::mnemonic(text);
    return sequence.isEmpty() ? QChar() : QChar(sequence[0].key()).toUpper();
}

bool hasMnemonic(const QWidget *menu, QChar letter)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.begin(), actions.end(),
        [letter](const QAction *action) { return mnemonicOf(action->text()) == letter; });
}

} // namespace

LatinMnemonics::LatinMnemonics(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    qApp->installEventFilter(this);
}

QMenu *LatinMnemonics::menuWithMnemonic(QChar letter) const
{
    for (QAction *action : m_bar->actions()) {
        if (action->menu() && action->isEnabled() && mnemonicOf(action->text()) == letter)
            return action->menu();
    }
    return nullptr;
}

bool LatinMnemonics::isOwnMenu(QObject *object) const
{
    const auto *menu = qobject_cast<QMenu *>(object);
    return object == m_bar || (menu && m_bar->actions().contains(menu->menuAction()));
}

bool LatinMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QChar letter = russianLetter(key);
    if (letter.isNull())
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);

    // An open menu, or the menu bar in its keyboard mode, hears the Cyrillic letter instead, unless
    // the Latin letter is an access key there itself.
    if (isOwnMenu(watched)) {
        if (!hasMnemonic(widget, letter) || hasMnemonic(widget, key->text().at(0).toUpper()))
            return false;
        QKeyEvent cyrillic(QEvent::KeyPress, letter.unicode(), key->modifiers(),
            QString(letter.toLower()), key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &cyrillic);
        return true;
    }

    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || !widget
        || widget->window() != m_bar->window() || QApplication::activePopupWidget())
        return false;
    QMenu *menu = menuWithMnemonic(letter);
    if (!menu)
        return false;
    // As the toolkit opens a menu by its access key: open, its first item selected.
    m_bar->setActiveAction(menu->menuAction());
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
    return true;
}

} // namespace shell
