// The save store kept as one JSON text under one key of a TextStorage:
// {"version": 1, "values": {"KEY_DATE2": 1, ...}}. The whole text is written
// at once, so a frame's changes land together or not at all, as a
// transaction would give them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frontends/web/text_storage.h"
#include "platform/save_store.h"

namespace yashiki::web {

inline constexpr const char* kSaveKey = "yashiki.save";

class TextStoreBackend : public StoreBackend {
  public:
    struct Opened {
        std::unique_ptr<TextStoreBackend> backend;  // never null
        std::optional<SaveStatus> status;           // what the player should hear of
    };

    // Reads the save under `key`. A text that is not a save of this game is
    // copied aside under a new key, never dropped, and a fresh save begins;
    // when it cannot be copied aside, the values live in memory only, so the
    // damaged save is not overwritten.
    static Opened open(TextStorage& storage, std::string key = kSaveKey);

    StoreValues load() override { return values_; }
    std::optional<WriteError> write(const StoreChanges& changes) override;

  private:
    TextStoreBackend(TextStorage& storage, std::string key, StoreValues values, bool persist)
        : storage_(storage), key_(std::move(key)), values_(std::move(values)), persist_(persist) {}

    TextStorage& storage_;
    std::string key_;
    StoreValues values_;
    bool persist_;
};

// The text a save of these values is kept as.
std::string save_text(const StoreValues& values);
// The values of a save text; nullopt when the text is not one.
std::optional<StoreValues> parse_save_text(const std::string& text);

}  // namespace yashiki::web
