/*
 * Walks the look table's entries twice: once to write them as one JSON object, once to write the
 * TypeScript interfaces of that object, so that keys and types cannot drift apart. Both writers
 * are visitors for eachEntry: entry() takes one value, and group() takes a nested object whose
 * entries arrive through its walk callback. JsonOut streams straight into a JsonWriter. TypesOut
 * gathers each interface's fields in a string, setting the outer body aside while a group or
 * struct is walked and putting it back afterwards.
 */
#include "look/LookTable.h"

#include "look/LookEntries.h"
#include "rules/JsonWriter.h"

#include <map>
#include <type_traits>

namespace mirutana::look {

namespace {

// The values as JSON: places, sizes and colours as arrays of numbers, a
// face by its number, a message button's key as a text ("" for none).
class JsonOut {
public:
    std::string take() { return out_.take(); }

    // The key goes out first, so each write overload must emit exactly one JSON value after it.
    template <class T> void entry(const char *name, const T &value) {
        out_.key(keyOf(name));
        write(value);
    }
    // A group's entries become a nested object under the group's key, as "Captions" becomes
    // "captions".
    template <class Walk> void group(const char *name, Walk walk) {
        out_.key(keyOf(name)).beginObject();
        walk();
        out_.endObject();
    }
    void all() {
        out_.beginObject();
        eachEntry(*this);
        out_.endObject();
    }

private:
    void write(int v) { out_.value(v); }
    void write(double v) { out_.value(v); }
    void write(bool v) { out_.value(v); }
    // A null text is written as "", so the page always finds a string here.
    void write(const char *v) { out_.value(v == nullptr ? "" : v); }
    // A message button's key: 0 becomes "", and any other letter becomes a one-letter string, as
    // 'Y' gives "Y".
    void write(char v) { out_.value(v == 0 ? std::string() : std::string(1, v)); }
    // A face goes out by its enum number: PMincho 0, Gothic 1, PGothic 2.
    void write(Face v) { out_.value(static_cast<int>(v)); }
    void write(const Point &v) { numbers({v.x, v.y}); }
    void write(const Size &v) { numbers({v.width, v.height}); }
    void write(const Rect &v) { numbers({v.left, v.top, v.width, v.height}); }
    void write(const Colour &v) { numbers({v.red, v.green, v.blue}); }
    // Arrays and spans become JSON arrays, each item going through these same overloads, so three
    // Rects become three arrays of four numbers.
    template <class T>
    requires IsList<T>::value void write(const T &list) {
        out_.beginArray();
        for (const auto &item : list) write(item);
        out_.endArray();
    }
    // A struct's fields are keyed by their names exactly as declared, without keyOf.
    template <NamedFields T> void write(const T &value) {
        out_.beginObject();
        eachField(value, [this](const char *name, const auto &field) {
            out_.key(name);
            write(field);
        });
        out_.endObject();
    }
    // Rect {4, 40, 200, 44} becomes [4,40,200,44], in the order left, top, width, height.
    void numbers(std::initializer_list<int> values) {
        out_.beginArray();
        for (const int v : values) out_.value(v);
        out_.endArray();
    }

    rules::JsonWriter out_;
};

// The same walk as TypeScript: the type of each entry, an interface for
// each struct and each object of entries.
class TypesOut {
public:
    template <class T> void entry(const char *name, const T &) { line(keyOf(name), type<T>()); }
    template <class Walk> void group(const char *name, Walk walk) {
        // A group's own key is typed by an interface named after the group, as captions: Captions.
        line(keyOf(name), name);
        // The outer fields are moved aside so that the group's fields collect alone; putting them
        // back afterwards keeps the outer interface whole.
        std::string outer = std::move(body_);
        body_.clear();
        walk();
        interfaces_[name] = std::move(body_);
        body_ = std::move(outer);
    }
    std::string all() {
        eachEntry(*this);
        // The top-level entries form the Layout interface. std::map writes all interfaces in name
        // order.
        interfaces_["Layout"] = std::move(body_);
        std::string ts = "// Made from the C++ look table (src/look) when the site is built: not to be edited.\n"
                         "export type Point = [number, number];\n"
                         "export type Size = [number, number];\n"
                         "export type Rect = [number, number, number, number];\n"
                         "export type Colour = [number, number, number];\n";
        for (const auto &[name, body] : interfaces_) ts += "export interface " + name + " {\n" + body + "}\n";
        return ts;
    }

private:
    void line(const std::string &key, const std::string &type) { body_ += "  " + key + ": " + type + ";\n"; }

    // A list maps to its item's type plus "[]", so std::array<Rect, 3> gives "Rect[]".
    template <class T> std::string type() {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double> || std::is_same_v<T, Face>)
            return "number";
        else if constexpr (std::is_same_v<T, bool>)
            return "boolean";
        else if constexpr (std::is_same_v<T, const char *> || std::is_same_v<T, char>)
            return "string";
        else if constexpr (std::is_same_v<T, Point>)
            return "Point";
        else if constexpr (std::is_same_v<T, Size>)
            return "Size";
        else if constexpr (std::is_same_v<T, Rect>)
            return "Rect";
        else if constexpr (std::is_same_v<T, Colour>)
            return "Colour";
        else if constexpr (IsList<T>::value)
            return type<typename IsList<T>::Item>() + "[]";
        else {
            // Any other type stops the build here, rather than reaching the page untyped.
            static_assert(NamedFields<T>, "a type the page's types do not know");
            const std::string name = T::kTypeName;
            // Each struct's interface is written only once. It is marked with "" before its fields
            // are walked, and later uses get only its name.
            if (!interfaces_.contains(name)) {
                interfaces_[name] = "";
                std::string outer = std::move(body_);
                body_.clear();
                // A default-made T{} is walked only for its field types; its values are never
                // read.
                eachField(T{}, [this](const char *field, const auto &value) {
                    line(field, type<std::remove_cvref_t<decltype(value)>>());
                });
                interfaces_[name] = std::move(body_);
                body_ = std::move(outer);
            }
            return name;
        }
    }

    std::map<std::string, std::string> interfaces_; // by name, each one's fields
    std::string body_;                              // the fields of the object being walked
};

} // namespace

std::string LookTable::json() {
    JsonOut out;
    out.all();
    return out.take();
}

// A fresh TypesOut on each call keeps one call's interfaces out of the next.
std::string LookTable::typescript() { return TypesOut().all(); }

} // namespace mirutana::look
