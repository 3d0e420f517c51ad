// The page's game: taps, ticks, frames and the test probes.
#include "frontends/web/web_game.h"

#include "frontends/web/probe.h"
#include "platform/language.h"
#include "platform/control_tap.h"

namespace yashiki::web {

using emscripten::val;

// Joins the page to the game: pointer events become taps, time becomes ticks, and draw lists
// become packed frames. start must succeed before ticks, input or frames, since they use guard_
// without testing that it is filled. While the guard's card is shown, ticks stop and taps go to
// the card instead of the game. The size given to frame is also the one pointer positions are
// mapped with. session_ gets host_ and a callback holding `this`, so host_ must be declared first
// and the object must stay where it was built.
WebGame::WebGame(val host)
    : host_(std::move(host)),
      session_(kAssetsFolder,
               WebServices{host_, host_, host_, [this](std::string_view m) { host_.warn(m); }}) {}

std::string WebGame::start(const std::string& languages) {
    std::vector<std::string_view> tags;
    for (std::string_view rest = languages; !rest.empty();) {
        // "de-AT,en" gives "de-AT" and "en"; without a comma the whole rest is the last tag. The
        // tags are views into `languages`, so nothing is copied.
        std::size_t comma = rest.find(',');
        tags.push_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    if (auto refused = session_.set_language(preferred_language(tags))) return *refused;
    if (auto problem = session_.start()) return *problem;
    // Needs the started session, whose assets and canvas size the card is built from.
    auto guard = TabGuard::make(session_.assets(), game().scene().canvas());
    if (!guard) return guard.error();
    guard_.emplace(std::move(*guard));
    return "";
}

void WebGame::tick(double seconds) {
    if (!guard_->shown()) game().tick(seconds);
}

void WebGame::show_elsewhere(bool moved) {
    // Without this, a finger already down on the game could complete a tap on the card when
    // lifted.
    taps_.cancel_all();
    guard_->show(moved ? TabGuard::Reason::MovedElsewhere : TabGuard::Reason::OpenElsewhere);
}

std::string WebGame::elsewhere() const {
    auto reason = guard_->reason();
    if (!reason) return "";
    return *reason == TabGuard::Reason::OpenElsewhere ? "open-elsewhere" : "moved-elsewhere";
}

desktop::CanvasMapping WebGame::mapping() const {
    return desktop::CanvasMapping(game().scene().canvas(), output_);
}

// The pointer's id arrives as a double, JavaScript's ordinary number, and becomes the integer the
// tracker keys presses by.
void WebGame::press(double pointer, float x, float y) {
    taps_.press(std::int64_t(pointer), mapping().to_canvas({x, y}));
}

// The tap lands where the press was, not where the pointer was lifted. A tap on the card beside
// its control also returns true but chooses nothing.
bool WebGame::release(double pointer, float x, float y) {
    auto tap = taps_.release(std::int64_t(pointer), mapping().to_canvas({x, y}));
    if (!tap) return false;
    if (!guard_->shown())
        game().tap(*tap);
    else if (guard_->plays_here(*tap))
        play_here_chosen_ = true;
    return true;
}

bool WebGame::back() {
    if (guard_->shown()) return false;
    auto point = tap_point_for(game(), "MoveManager", "PushButtonBack");
    if (point) game().tap(*point);
    return point.has_value();
}

bool WebGame::frame(int width, int height) {
    // Stored first because mapping() reads it for the presses and tap points that follow.
    output_ = {width, height};
    std::vector<DrawItem> items = game().draw_list();
    std::vector<DrawItem> card = guard_->draw_list();
    // The card's items go last to be painted over the game's; the list is empty while the card is
    // hidden.
    items.insert(items.end(), card.begin(), card.end());
    return packer_.pack(items, game().scene().canvas(), output_);
}

val WebGame::items() const {
    const std::vector<float>& data = packer_.data();
    // A view straight into the module's memory, not a copy: packing again or growing that memory
    // can leave it stale.
    return val(emscripten::typed_memory_view(data.size(), data.data()));
}

val WebGame::picture(int index) const {
    const Picture* picture = packer_.picture(index);
    if (picture == nullptr) return val::null();
    val out = val::object();
    out.set("key", picture->key);
    // A picture without a file leaves `file` undefined in the object. Otherwise the assets folder
    // is cut off and the separators are forward slashes.
    if (!picture->file.empty())
        out.set("file", picture->file.lexically_relative(kAssetsFolder).generic_string());
    out.set("label", picture->label);
    out.set("placeholder", picture->placeholder());
    out.set("textLines", picture->text_lines);
    val color = val::array();
    for (float channel : {picture->color.r, picture->color.g, picture->color.b, picture->color.a})
        color.call<void>("push", channel);
    out.set("color", color);
    return out;
}

val WebGame::reachable() const {
    val out = val::array();
    if (guard_->shown()) {
        out.call<void>("push", std::string(kPlayHereControl));
        return out;
    }
    for (const std::string& reference : reachable_handlers(game()))
        out.call<void>("push", reference);
    return out;
}

val WebGame::tap_point(const std::string& handler_spec) const {
    // While the card is up, its control is the only one a tap reaches.
    auto point = !guard_->shown()                   ? web::tap_point(game(), handler_spec)
                 : handler_spec == kPlayHereControl ? guard_->play_here_point()
                                                    : std::nullopt;
    if (!point) return val::null();
    // Converted to the pixels of the last frame size, so the page can hand the point straight back
    // to press and release.
    desktop::PixelPoint pixel = mapping().to_pixel_point(*point);
    val out = val::array();
    out.call<void>("push", pixel.x);
    out.call<void>("push", pixel.y);
    return out;
}

// A JavaScript null means there is no such readable field; the string "null" means an object field
// that points nowhere.
val WebGame::field(const std::string& component_spec, const std::string& name) const {
    auto json = field_json(game(), component_spec, name);
    return json ? val(*json) : val::null();
}

val WebGame::shown_picture(const std::string& object_name) const {
    auto key = web::shown_picture(game(), object_name);
    return key ? val(*key) : val::null();
}

}  // namespace yashiki::web
