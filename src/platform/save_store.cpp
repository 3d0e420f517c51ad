// SaveStore, which keeps the game's progress in memory and hands each frame's
// changes to a backend, and MemoryStoreBackend, which keeps them in memory only.
#include "platform/save_store.h"

#include <algorithm>
#include <utility>

namespace yashiki {

SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend, SaveStatusReport report)
    : backend_(std::move(backend)), report_(std::move(report)) {
    if (!backend_) backend_ = std::make_unique<MemoryStoreBackend>();
    committed_ = backend_->load();
    failing_ = backend_->refusing();
    values_ = committed_;
    reindex();
}

void SaveStore::reindex() {
    index_.clear();
    for (auto it = values_.begin(); it != values_.end(); ++it)
        index_.emplace(it->first, it);
}

std::int32_t SaveStore::get(std::string_view key, std::int32_t fallback) const {
    const auto found = index_.find(key);
    return found == index_.end() ? fallback : found->second->second;
}

void SaveStore::set(std::string_view key, std::int32_t value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        if (found->second->second == value) return;
        found->second->second = value;
    } else {
        // The index views the key held by the map's node, which never moves.
        const auto added = values_.emplace(std::string(key), value).first;
        index_.emplace(added->first, added);
    }
    pending_.values.insert_or_assign(std::string(key), value);
}

void SaveStore::delete_all() {
    values_.clear();
    index_.clear();
    // The wipe supersedes whatever this frame set before it.
    pending_ = StoreChanges{.wiped = true, .values = {}};
}

void SaveStore::commit(double now) {
    if (failing_ && now < retry_at_) return;
    if (pending_.empty()) return;
    // The whole progress after a failure: whatever the disk kept of the
    // attempts that failed, the file equals the game once this lands.
    const StoreChanges whole{.wiped = true, .values = values_};
    const StoreChanges& changes = failing_ ? whole : pending_;
    if (auto error = backend_->write(changes)) return failed(*error, now);
    succeeded();
}

void SaveStore::commit() {
    commit(failing_ ? retry_at_ : 0);
}

void SaveStore::failed(const WriteError& error, double now) {
    // The changes stay pending for a later commit. One report per outage.
    if (!failing_ && report_) report_({SaveEvent::Failing, error.cause, error.message});
    retry_delay_ = failing_ ? std::min(retry_delay_ * 2, kLongestRetrySeconds) : kFirstRetrySeconds;
    retry_at_ = now + retry_delay_;
    failing_ = true;
}

void SaveStore::succeeded() {
    committed_ = values_;
    pending_ = StoreChanges{};
    if (!failing_) return;
    failing_ = false;
    if (report_) report_({SaveEvent::Resumed, SaveCause::None, "progress is being saved again"});
}

void SaveStore::discard_uncommitted() {
    values_ = committed_;
    reindex();
    pending_ = StoreChanges{};
}

std::optional<WriteError> MemoryStoreBackend::write(const StoreChanges& changes) {
    ++writes_;
    if (changes.wiped) values_.clear();
    for (const auto& [key, value] : changes.values)
        values_.insert_or_assign(key, value);
    return std::nullopt;
}

}  // namespace yashiki
