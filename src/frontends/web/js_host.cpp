// Forwarding the game's sound, browser and storage calls to the page.
#include "frontends/web/js_host.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace yashiki::web {

namespace {

// A source's identity for the page: music is started, stopped and moved by it.
double source_id(const SoundSource& source) {
    return double(reinterpret_cast<std::uintptr_t>(&source));
}

float volume_of(const SoundSource& source) {
    return std::clamp(source.volume, 0.0f, 1.0f);
}

}  // namespace

void JsHost::play_once(const SoundSource& source, const SoundClip& clip) {
    host_.call<void>("playOnce", clip.key, volume_of(source));
}

void JsHost::start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) {
    host_.call<void>("startMusic", source_id(source), clip.key, volume_of(source), from_seconds);
}

void JsHost::stop_music(const SoundSource& source) {
    host_.call<void>("stopMusic", source_id(source));
}

void JsHost::seek_music(const SoundSource& source, float seconds) {
    host_.call<void>("seekMusic", source_id(source), seconds);
}

void JsHost::set_levels(float music, float sounds) {
    host_.call<void>("setLevels", music, sounds);
}

void JsHost::open(const std::string& address) {
    host_.call<void>("openAddress", address);
}

std::optional<std::string> JsHost::read(const std::string& key) {
    emscripten::val text = host_.call<emscripten::val>("readText", key);
    if (!text.isString()) return std::nullopt;
    return text.as<std::string>();
}

// The page answers null when the text was stored, else why not: a message,
// or {full: true, message} when the browser keeps no more for the site.
std::optional<WriteError> JsHost::write(const std::string& key, const std::string& text) {
    emscripten::val problem = host_.call<emscripten::val>("writeText", key, text);
    if (problem.isString()) return WriteError{SaveCause::Unusable, problem.as<std::string>()};
    if (problem.isNull() || problem.isUndefined()) return std::nullopt;
    bool full = problem["full"].as<bool>();
    return WriteError{full ? SaveCause::StorageFull : SaveCause::Unusable,
                      problem["message"].as<std::string>()};
}

void JsHost::warn(std::string_view message) {
    host_.call<void>("warn", std::string(message));
}

}  // namespace yashiki::web
