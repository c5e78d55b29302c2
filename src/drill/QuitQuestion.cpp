#include "drill/QuitQuestion.h"

#include <string>

namespace mirutana {

bool QuitQuestion::ask() {
    return view_.showMessage(std::string(kText), DrillView::Buttons::YesNo) == DrillView::Reply::Yes;
}

} // namespace mirutana
