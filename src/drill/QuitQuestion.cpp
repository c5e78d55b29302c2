/*
 * Asks the quit question in a yes/no box; true only on Yes.
 */
#include "drill/QuitQuestion.h"

#include <string>

namespace mirutana::drill {

bool QuitQuestion::ask() {
    return view_.showMessage(std::string(kText), DrillView::Buttons::YesNo) == DrillView::Reply::Yes;
}

} // namespace mirutana::drill
