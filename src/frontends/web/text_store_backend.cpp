// Reading, checking and writing the save text.
#include "frontends/web/text_store_backend.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace yashiki::web {

namespace {

// Keeps the save values in memory and, as one JSON text, in a TextStorage. Opening reads and
// checks the text once; after that load serves the copy in memory, and write stores a complete new
// text before it replaces that copy. save_text and parse_save_text are two sides of one format and
// must change together. A text with any other version number counts as damaged, so raising the
// number sets existing saves aside.
constexpr int kVersion = 1;

std::optional<std::int32_t> int32_of(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        // Compared while still unsigned: 2147483647 passes and 2147483648 is refused, and a value
        // beyond the signed 64-bit range cannot wrap round to a negative one.
        if (u > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return std::int32_t(u);
    }
    auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() ||
        i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(i);
}

// A key nothing else uses, so an earlier damaged save kept aside stays too.
std::string aside_key(const std::string& key) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return key + ".damaged." +
           std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

std::string save_text(const StoreValues& values) {
    // Starts as an explicit object so that a save with no values still parses; a null here would
    // be refused.
    nlohmann::json json = {{"version", kVersion}, {"values", nlohmann::json::object()}};
    for (const auto& [key, value] : values)
        json["values"][key] = value;
    return json.dump();
}

std::optional<StoreValues> parse_save_text(const std::string& text) {
    // The false turns exceptions off: broken JSON comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto version = json.find("version");
    auto values = json.find("values");
    if (version == json.end() || *version != kVersion) return std::nullopt;
    if (values == json.end() || !values->is_object()) return std::nullopt;
    StoreValues parsed;
    for (const auto& [key, value] : values->items()) {
        auto number = int32_of(value);
        // One bad value refuses the whole text, so a partly read save is never taken for a
        // complete one.
        if (!number) return std::nullopt;
        parsed.emplace(key, *number);
    }
    return parsed;
}

// The backend keeps a reference to `storage`, which must outlive it.
TextStoreBackend::Opened TextStoreBackend::open(TextStorage& storage, std::string key) {
    auto make = [&](StoreValues values, bool persist) {
        return std::unique_ptr<TextStoreBackend>(
            new TextStoreBackend(storage, key, std::move(values), persist));
    };
    std::optional<std::string> text = storage.read(key);
    if (!text) return {make({}, true), std::nullopt};
    if (auto values = parse_save_text(*text)) return {make(std::move(*values), true), std::nullopt};
    std::string aside = aside_key(key);
    // The copy must succeed before a backend that persists is made, because its first write
    // replaces the damaged text under `key`.
    if (auto problem = storage.write(aside, *text))
        return {make({}, false),
                SaveStatus{SaveEvent::NotKept, problem->cause,
                           "the saved game in this browser is damaged and cannot be kept aside (" +
                               problem->message + "): this game will not be saved"}};
    return {make({}, true),
            SaveStatus{SaveEvent::KeptAside, SaveCause::None,
                       "the saved game in this browser was damaged: it is kept as \"" + aside +
                           "\" and a new one begins"}};
}

// Works on a copy, so a failed store leaves values_ as it was. A wipe comes before the new values:
// {A: 1} wiped with B = 2 becomes {B: 2}. Without persist_ the change stays in memory and no error
// is returned.
std::optional<WriteError> TextStoreBackend::write(const StoreChanges& changes) {
    StoreValues next = changes.wiped ? StoreValues{} : values_;
    for (const auto& [key, value] : changes.values)
        next[key] = value;
    if (persist_)
        if (auto problem = storage_.write(key_, save_text(next))) return problem;
    values_ = std::move(next);
    return std::nullopt;
}

}  // namespace yashiki::web
