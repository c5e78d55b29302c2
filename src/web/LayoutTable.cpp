/*
 * Hands the page look::LookTable's JSON unchanged.
 */
#include "web/LayoutTable.h"

#include "look/LookTable.h"

namespace mirutana::web {

std::string LayoutTable::json() { return look::LookTable::json(); }

} // namespace mirutana::web
