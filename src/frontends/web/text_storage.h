// A place that keeps texts by key between visits: the browser's local storage
// on the page, a map in a test.
#pragma once

#include <optional>
#include <string>

#include "platform/save_store.h"

namespace yashiki::web {

class TextStorage {
  public:
    virtual ~TextStorage() = default;
    // The text under `key`; nullopt when there is none or it cannot be read.
    virtual std::optional<std::string> read(const std::string& key) = 0;
    // Replaces the text under `key` whole; why not when it could not.
    virtual std::optional<WriteError> write(const std::string& key, const std::string& text) = 0;
};

}  // namespace yashiki::web
