#pragma once

#include "look/DrillLettering.h"
#include "look/DrillLook.h"
#include "look/OneBandLook.h"

#include <array>
#include <span>
#include <string>
#include <type_traits>

// The whole table as the page's JSON and its TypeScript types see it: each
// entry by its name, the captions and the one band's layout each an object
// of its own. Both writers (LookTable.cpp) walk this one list.
namespace mirutana::look {

// An entry's key: its name with the first letter made small.
inline std::string keyOf(const char *name) {
    std::string key = name;
    if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') key[0] = static_cast<char>(key[0] - 'A' + 'a');
    return key;
}

// Hands visitor.entry(name, value) each entry, and visitor.group(name, walk)
// each object of entries, which walk() hands in turn.
template <class Visitor> void eachEntry(Visitor &visitor) {
#define MIRUTANA_LOOK_ENTRY(Name, ...) visitor.entry(#Name, k##Name);
#define MIRUTANA_LOOK_ONE_BAND_ENTRY(Name, ...) visitor.entry(#Name, oneband::k##Name);
    MIRUTANA_LOOK_PLACES(MIRUTANA_LOOK_ENTRY)
    MIRUTANA_LOOK_LETTERINGS(MIRUTANA_LOOK_ENTRY)
    visitor.group("Captions", [&] { MIRUTANA_LOOK_CAPTIONS(MIRUTANA_LOOK_ENTRY) });
    visitor.group("OneBand", [&] { MIRUTANA_LOOK_ONE_BAND(MIRUTANA_LOOK_ONE_BAND_ENTRY) });
#undef MIRUTANA_LOOK_ENTRY
#undef MIRUTANA_LOOK_ONE_BAND_ENTRY
}

// What the walk meets: a struct of named fields (MIRUTANA_LOOK_STRUCT),
// and lists.
template <class T>
concept NamedFields = requires {
    T::kTypeName;
};
template <class T> struct IsList : std::false_type {};
template <class T, std::size_t N> struct IsList<std::array<T, N>> : std::true_type { using Item = T; };
template <class T, std::size_t N> struct IsList<std::span<T, N>> : std::true_type { using Item = std::remove_cv_t<T>; };

} // namespace mirutana::look
