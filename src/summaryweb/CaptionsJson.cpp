#include "summaryweb/CaptionsJson.h"

#include "figures/SetTexts.h"
#include "figures/SummaryCaptions.h"
#include "figures/SummaryTexts.h"
#include "rules/JsonWriter.h"

#include <vector>

namespace mirutana::summaryweb {
namespace {

void texts(rules::JsonWriter &json, std::string_view key, const std::vector<std::string> &captions) {
    json.key(key).beginArray();
    for (const std::string &caption : captions) json.value(caption);
    json.endArray();
}

} // namespace

std::string CaptionsJson::all() {
    using C = figures::SummaryCaptions;
    rules::JsonWriter json;
    json.beginObject()
        .field("title", C::title)
        .field("rescan", C::rescan)
        .field("exportCsv", C::exportCsv)
        .field("deviceRecords", C::deviceRecords);
    json.key("tabs")
        .beginObject()
        .field("figures", C::Tabs::figures)
        .field("struggles", C::Tabs::struggles)
        .field("unread", C::Tabs::unread)
        .field("sets", C::Tabs::sets)
        .field("mistakes", C::Tabs::mistakes)
        .endObject();
    json.key("classTree")
        .beginObject()
        .field("names", C::ClassTree::names)
        .field("firstTryShare", C::ClassTree::firstTryShare)
        .field("working", C::ClassTree::working)
        .endObject();
    json.key("pupilTable")
        .beginObject()
        .field("name", C::PupilTable::name)
        .field("className", C::PupilTable::className)
        .field("levelRuns", C::PupilTable::levelRuns)
        .field("levelRunsTip", C::PupilTable::levelRunsTip)
        .field("level", C::PupilTable::level)
        .endObject();
    json.key("period")
        .beginObject()
        .field("label", C::Period::label)
        .field("today", C::Period::today)
        .field("week", C::Period::week)
        .field("range", C::Period::range)
        .field("all", C::Period::all)
        .endObject();
    json.key("levelChart")
        .beginObject()
        .field("title", C::LevelChart::title)
        .field("firstTry", C::LevelChart::firstTry)
        .field("later", C::LevelChart::later)
        .field("wrongThrice", C::LevelChart::wrongThrice)
        .field("axis", C::LevelChart::axis)
        .field("tip", C::LevelChart::tip)
        .endObject();
    json.key("progressChart")
        .beginObject()
        .field("title", C::ProgressChart::title)
        .field("middleHalf", C::ProgressChart::middleHalf)
        .field("median", C::ProgressChart::median)
        .endObject();
    json.key("unread")
        .beginObject()
        .field("file", C::Unread::file)
        .field("line", C::Unread::line)
        .field("text", C::Unread::text)
        .field("wholeFile", C::Unread::wholeFile)
        .endObject();
    texts(json, "struggleColumns", figures::SummaryTexts::struggleCaptions());
    texts(json, "setColumns", figures::SetTexts::captions());
    json.endObject();
    return json.take();
}

} // namespace mirutana::summaryweb
