/*
 * Reads a clip's JSON into plain values, and throws at the first thing that does not fit. The
 * functions figures and figure call each other down the tree, passing the depth along to bound the
 * recursion, while small readers turn single fields into points, tracks and counts. A Clip that
 * comes back has therefore passed every check here.
 */
#include "display/clip.h"

#include "display/clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace tavi {
namespace {

using Json = nlohmann::json;

// Far beyond any real clip; they keep a damaged file from overflowing a number or the stack.
constexpr int largest = 100'000;
constexpr int deepest = 16;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// A misspelt field would otherwise be ignored and its default used. Anything but a JSON object
// throws in get_ref.
void requireOnly(const Json& object, std::initializer_list<std::string_view> fields) {
    for (const auto& [field, value] : object.get_ref<const Json::object_t&>())
        require(std::ranges::count(fields, field) > 0, "unknown field " + field);
}

double number(const Json& json) {
    const auto value = json.get<double>();
    require(std::abs(value) <= largest, "a number is out of range");
    return value;
}

// The range is checked before the cast, because converting a double that int cannot hold is
// undefined. Fractions are cut off: 12.7 gives 12, but 0.5 is refused.
int count(const Json& json, int most = largest) {
    const double value = number(json);
    require(value >= 1 && value <= most, "a frame number or rate is out of range");
    return static_cast<int>(value);
}

// A missing field gives (0, 0). A field that is there needs two numbers, since at() throws on a
// shorter array.
Point point(const Json& object, const char* field) {
    if (!object.contains(field))
        return {};
    return {number(object[field].at(0)), number(object[field].at(1))};
}

Easing easing(const Json& json) {
    const std::map<std::string, Easing> named{{"linear", Easing::linear}, {"in", Easing::in},
                                              {"out", Easing::out},       {"inOut", Easing::inOut},
                                              {"back", Easing::back},     {"hold", Easing::hold}};
    const auto found = named.find(json.get<std::string>());
    require(found != named.end(), "unknown easing " + json.get<std::string>());
    return found->second;
}

// Takes three forms: no field gives one key with `atRest`, a plain number gives one key with that
// value, and an array gives a key for each [frame, value, easing]. The easing may be left out, so
// [[1, 0], [10, 50, "out"]] gives a linear key and an "out" key.
Track track(const Json& figure, const char* field, double atRest) {
    if (!figure.contains(field))
        return {{{.value = atRest}}};
    const Json& json = figure[field];
    if (json.is_number())
        return {{{.value = number(json)}}};
    std::vector<Key> keys;
    for (const Json& key : json)
        keys.push_back({number(key.at(0)), number(key.at(1)),
                        key.size() > 2 ? easing(key[2]) : Easing::linear});
    // Two keys may share a frame; only a step backwards is refused.
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Key::frame),
            std::string(field) + " needs keys in frame order");
    return {keys};
}

std::vector<Figure> figures(const Json& parent, const Media& media, int depth);

Figure figure(const Json& json, const Media& media, int depth) {
    requireOnly(json, {"name", "picture", "size", "figures", "at", "pivot", "first", "last",
                       "cycle", "x", "y", "angle", "scale", "scaleX", "scaleY", "opacity"});
    const Point size = point(json, "size");
    // Without "first" and "last" a figure shows throughout, since no clip has more than `largest`
    // frames. A "cycle" left out is 0, but one that is given must be at least 1.
    Figure read{.name = json.value("name", ""),
                .picture = json.value("picture", ""),
                .size = {size.x, size.y},
                .at = point(json, "at"),
                .pivot = point(json, "pivot"),
                .first = json.contains("first") ? count(json["first"]) : 1,
                .last = json.contains("last") ? count(json["last"]) : largest,
                .cycle = json.contains("cycle") ? count(json["cycle"]) : 0,
                .x = track(json, "x", 0),
                .y = track(json, "y", 0),
                .angle = track(json, "angle", 0),
                .scale = track(json, "scale", 1),
                .scaleX = track(json, "scaleX", 1),
                .scaleY = track(json, "scaleY", 1),
                .opacity = track(json, "opacity", 1),
                .figures = figures(json, media, depth + 1)};
    // Picture throws when it has to measure a file that Media does not know, so that is caught
    // here, before anything is shown.
    if (!read.picture.empty()) {
        require(media.pictureSize(read.picture).has_value(), "no picture " + read.picture);
        require(size.x > 0 && size.y > 0, read.picture + " needs a size");
    }
    return read;
}

std::vector<Figure> figures(const Json& parent, const Media& media, int depth) {
    // This runs even for a figure without limbs, so a figure at depth 16 fails on its call with
    // 17. Sixteen levels, 0 to 15, can be read.
    require(depth <= deepest, "figures are nested too deeply");
    std::vector<Figure> read;
    if (parent.contains("figures"))
        for (const Json& each : parent["figures"])
            read.push_back(figure(each, media, depth));
    return read;
}

} // namespace

Clip readClip(std::istream& json, const Media& media) {
    const Json root = Json::parse(json);
    requireOnly(root, {"rate", "frames", "loop", "crop", "figures"});
    // The rate may not pass framesPerSecond, so playback moves on by at most one clip frame per
    // clock frame and skips none.
    Clip clip{.rate = count(root.at("rate"), framesPerSecond),
              .frames = count(root.at("frames")),
              .loop = root.value("loop", false),
              .crop = {},
              .figures = figures(root, media, 0)};
    if (root.contains("crop")) {
        const Json& crop = root["crop"];
        clip.crop = {number(crop.at(0)), number(crop.at(1)), number(crop.at(2)),
                     number(crop.at(3))};
    }
    return clip;
}

} // namespace tavi
