/*
 * Builds one JSON object of the captions the page shares with the desktop window. The caption
 * lists are X-macros, and the two local macros turn each entry into JsonWriter calls: single
 * captions become fields, and each group becomes a nested object. Two arrays of column captions
 * follow, for the struggle table and the sets.
 */
#include "summaryweb/CaptionsJson.h"

#include "figures/SetTexts.h"
#include "figures/SummaryCaptions.h"
#include "figures/SummaryTexts.h"
#include "rules/JsonWriter.h"

#include <vector>

namespace mirutana::summaryweb {
namespace {

// Writes `key` followed by an array of the captions in their given order.
void texts(rules::JsonWriter &json, std::string_view key, const std::vector<std::string> &captions) {
    json.key(key).beginArray();
    for (const std::string &caption : captions) json.value(caption);
    json.endArray();
}

// Lowers only the first character, and only an ASCII capital, so "ABC" becomes "aBC"; an empty
// name stays empty.
std::string groupKey(std::string_view group) {
    std::string key(group);
    if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') key[0] = static_cast<char>(key[0] - 'A' + 'a');
    return key;
}

} // namespace

std::string CaptionsJson::all() {
    rules::JsonWriter json;
    json.beginObject();
    // Each caption under its own name; each group under its name with the
    // first letter small (Tabs: "tabs").
#define MIRUTANA_CAPTION_FIELD(name, text) json.field(#name, text);
#define MIRUTANA_CAPTION_OBJECT(Group, captions)                                                                       \
    json.key(groupKey(#Group)).beginObject();                                                                          \
    captions json.endObject();
    MIRUTANA_SUMMARY_CAPTIONS(MIRUTANA_CAPTION_FIELD)
    MIRUTANA_SUMMARY_CAPTION_GROUPS(MIRUTANA_CAPTION_OBJECT, MIRUTANA_CAPTION_FIELD)
#undef MIRUTANA_CAPTION_OBJECT
#undef MIRUTANA_CAPTION_FIELD
    texts(json, "struggleColumns", figures::SummaryTexts::struggleCaptions());
    texts(json, "setColumns", figures::SetTexts::captions());
    json.endObject();
    return json.take();
}

} // namespace mirutana::summaryweb
