// The persistent key-to-integer store the game saves its progress in.
//
// Values live in memory; a backend persists them. Managers may set every key
// on every frame: only the keys whose value changed reach the backend, all of
// a frame's changes together, when the frame ends (commit).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace yashiki {

using StoreValues = std::map<std::string, std::int32_t, std::less<>>;

// What one commit hands to a backend: optionally a wipe first, then the keys
// whose values changed since the last commit.
struct StoreChanges {
    bool wiped = false;
    StoreValues values;
    bool empty() const { return !wiped && values.empty(); }
};

// Where a store keeps its values between runs.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // Everything persisted so far, read once when the store opens.
    virtual StoreValues load() = 0;
    // Persist one frame's changes atomically: all of them or none.
    // Returns an error message when they could not be written.
    virtual std::optional<std::string> write(const StoreChanges& changes) = 0;
};

class SaveStore {
public:
    // `warn` receives one line per problem worth telling the player about
    // (a damaged file set aside, a store that cannot be written).
    using Warn = std::function<void(std::string_view message)>;

    explicit SaveStore(std::unique_ptr<StoreBackend> backend, Warn warn = nullptr);

    std::int32_t get(std::string_view key, std::int32_t fallback) const;
    void set(std::string_view key, std::int32_t value);
    void delete_all();

    // Hands this frame's changes to the backend; a no-op when nothing changed.
    void commit();
    // Forgets changes not yet committed, as a killed process would.
    void discard_uncommitted();

    bool has_uncommitted() const { return !pending_.empty(); }
    const StoreValues& values() const { return values_; }

private:
    void reindex();

    std::unique_ptr<StoreBackend> backend_;
    Warn warn_;
    StoreValues values_;     // what get() answers
    StoreValues committed_;  // what the backend holds
    StoreChanges pending_;
    bool write_failed_ = false;
    // values_ by key: every key is set every frame, and hashing a key once is
    // cheaper than the ordered map's string comparisons on the way down.
    std::unordered_map<std::string_view, StoreValues::iterator> index_;
};

// Keeps values for the life of the process only; for tests.
class MemoryStoreBackend : public StoreBackend {
public:
    StoreValues load() override { return values_; }
    std::optional<std::string> write(const StoreChanges& changes) override;
    const StoreValues& values() const { return values_; }
    int writes() const { return writes_; }

private:
    StoreValues values_;
    int writes_ = 0;
};

}  // namespace yashiki
