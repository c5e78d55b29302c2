#pragma once

#include <QString>

#include <string>

namespace mirutana::summary {

// The figures are plain C++ strings in UTF-8; the window and the PDF show
// them as Qt text.
inline QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace mirutana::summary
