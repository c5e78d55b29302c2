#include "web/LayoutTable.h"

#include "look/LookTable.h"

namespace mirutana {

std::string LayoutTable::json() { return look::LookTable::json(); }

} // namespace mirutana
