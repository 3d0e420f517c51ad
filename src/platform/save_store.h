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
#include <utility>

namespace yashiki {

using StoreValues = std::map<std::string, std::int32_t, std::less<>>;

// What one commit hands to a backend: optionally a wipe first, then the keys
// whose values changed since the last commit.
struct StoreChanges {
    bool wiped = false;
    StoreValues values;
    bool empty() const { return !wiped && values.empty(); }
};

// Why progress is not reaching the disk, in terms that tell the player what to do.
enum class SaveCause {
    None,
    ReadOnly,     // the file or its folder cannot be written
    DiskFull,     // no space left
    Locked,       // another program holds the file
    NoHome,       // no home folder to keep a save in
    StorageFull,  // the browser keeps no more for this site (its quota, a private window)
    Unusable,     // anything else: the file cannot be opened or written
};

// A change in how saving goes, worth telling the player of.
enum class SaveEvent {
    Failing,     // writes fail; changes wait in memory and are retried
    Resumed,     // writes work again and the file holds the whole game once more
    NotKept,     // this run cannot save at all; progress lasts until the game closes
    InUse,       // another window of the game writes this save; this one does not
    KeptAside,   // a damaged save was moved aside and a new one started
    PartlyRead,  // some saved values could not be read and were left out
};

struct SaveStatus {
    SaveEvent event;
    SaveCause cause = SaveCause::None;
    // One line for the log: what happened, to which file.
    std::string message;
};

// Hears each change of saving's state once, as it happens.
using SaveStatusReport = std::function<void(const SaveStatus& status)>;

// Why one write did not happen.
struct WriteError {
    SaveCause cause = SaveCause::Unusable;
    std::string message;
};

// Where a store keeps its values between runs.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // Everything persisted so far, read once when the store opens.
    virtual StoreValues load() = 0;
    // Persist one frame's changes atomically: all of them or none.
    // Returns why when they could not be written.
    virtual std::optional<WriteError> write(const StoreChanges& changes) = 0;
    // Writes are refused from the start, and retried (a save that could not
    // be opened yet): the store begins as after a failed write.
    virtual bool refusing() const { return false; }
};

class SaveStore {
  public:
    // While writes fail, they are retried after this long, doubling up to the
    // longest: a full or locked disk is not asked again on every frame.
    static constexpr double kFirstRetrySeconds = 0.25;
    static constexpr double kLongestRetrySeconds = 2;

    // `report` hears when writes start failing and when they work again.
    explicit SaveStore(std::unique_ptr<StoreBackend> backend, SaveStatusReport report = nullptr);

    std::int32_t get(std::string_view key, std::int32_t fallback) const;
    void set(std::string_view key, std::int32_t value);
    void delete_all();

    // Hands the changes not yet written to the backend, at once; a no-op when
    // nothing changed. After a failed write, the next one carries the whole of
    // the progress, so that the file equals the game again however it was left.
    void commit();
    // The frame's commit at game time `now`: while writes fail, waits out the
    // retry delay, keeping the changes, instead of asking the disk again.
    void commit(double now);
    // Forgets changes not yet committed, as a killed process would.
    void discard_uncommitted();

    bool has_uncommitted() const { return !pending_.empty(); }
    const StoreValues& values() const { return values_; }

  private:
    void reindex();
    void failed(const WriteError& error, double now);
    void succeeded();

    std::unique_ptr<StoreBackend> backend_;
    SaveStatusReport report_;
    StoreValues values_;     // what get() answers
    StoreValues committed_;  // what the backend holds
    StoreChanges pending_;
    bool failing_ = false;
    double retry_at_ = 0;
    double retry_delay_ = kFirstRetrySeconds;
    // values_ by key: every key is set every frame, and hashing a key once is
    // cheaper than the ordered map's string comparisons on the way down.
    std::unordered_map<std::string_view, StoreValues::iterator> index_;
};

// Keeps values for the life of the process only; for tests.
class MemoryStoreBackend : public StoreBackend {
  public:
    MemoryStoreBackend() = default;
    // Starts from values read elsewhere, as a save that cannot be written is.
    explicit MemoryStoreBackend(StoreValues values) : values_(std::move(values)) {}

    StoreValues load() override { return values_; }
    std::optional<WriteError> write(const StoreChanges& changes) override;
    const StoreValues& values() const { return values_; }
    int writes() const { return writes_; }

  private:
    StoreValues values_;
    int writes_ = 0;
};

}  // namespace yashiki
