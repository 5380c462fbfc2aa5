#pragma once

namespace shell {

// Loads Qt's own Russian texts (the text boxes' context menu, the standard buttons) into the
// application, once per application object, whatever the user's language: the program speaks
// Russian only. Returns false when the translation is not installed; Qt then keeps its English.
bool installQtTranslation();

} // namespace shell
