// The page's game: taps, ticks, frames and the test probes.
#include "frontends/web/web_game.h"

#include "frontends/web/probe.h"
#include "platform/control_tap.h"

namespace yashiki::web {

using emscripten::val;

WebGame::WebGame(val host)
    : host_(std::move(host)),
      session_(kAssetsFolder,
               WebServices{host_, host_, host_, [this](std::string_view m) { host_.warn(m); }}) {}

std::string WebGame::start() {
    return session_.start().value_or("");
}

void WebGame::tick(double seconds) {
    game().tick(seconds);
}

desktop::CanvasMapping WebGame::mapping() const {
    return desktop::CanvasMapping(game().scene().canvas(), output_);
}

void WebGame::press(double pointer, float x, float y) {
    taps_.press(std::int64_t(pointer), mapping().to_canvas({x, y}));
}

bool WebGame::release(double pointer, float x, float y) {
    auto tap = taps_.release(std::int64_t(pointer), mapping().to_canvas({x, y}));
    if (tap) game().tap(*tap);
    return tap.has_value();
}

bool WebGame::back() {
    auto point = tap_point_for(game(), "MoveManager", "PushButtonBack");
    if (point) game().tap(*point);
    return point.has_value();
}

bool WebGame::frame(int width, int height) {
    output_ = {width, height};
    return packer_.pack(game().draw_list(), game().scene().canvas(), output_);
}

val WebGame::items() const {
    const std::vector<float>& data = packer_.data();
    return val(emscripten::typed_memory_view(data.size(), data.data()));
}

val WebGame::picture(int index) const {
    const Picture* picture = packer_.picture(index);
    if (picture == nullptr) return val::null();
    val out = val::object();
    out.set("key", picture->key);
    out.set("label", picture->label);
    out.set("placeholder", picture->placeholder());
    val color = val::array();
    for (float channel : {picture->color.r, picture->color.g, picture->color.b, picture->color.a})
        color.call<void>("push", channel);
    out.set("color", color);
    return out;
}

val WebGame::reachable() const {
    val out = val::array();
    for (const std::string& reference : reachable_handlers(game()))
        out.call<void>("push", reference);
    return out;
}

val WebGame::tap_point(const std::string& handler_spec) const {
    auto point = web::tap_point(game(), handler_spec);
    if (!point) return val::null();
    desktop::PixelPoint pixel = mapping().to_pixel_point(*point);
    val out = val::array();
    out.call<void>("push", pixel.x);
    out.call<void>("push", pixel.y);
    return out;
}

val WebGame::field(const std::string& component_spec, const std::string& name) const {
    auto json = field_json(game(), component_spec, name);
    return json ? val(*json) : val::null();
}

val WebGame::shown_picture(const std::string& object_name) const {
    auto key = web::shown_picture(game(), object_name);
    return key ? val(*key) : val::null();
}

}  // namespace yashiki::web
