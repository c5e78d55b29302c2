/*
 * Asks the quit question with Yes/No buttons; returns true only when Yes is the reply.
 */
#include "app/QuitQuestion.h"

#include <string>

namespace mirutana {

bool QuitQuestion::ask() {
    return screen_.showMessage(std::string(kText), MainScreen::Buttons::YesNo) == MainScreen::Reply::Yes;
}

} // namespace mirutana
