// SaveStore, which keeps the game's progress in memory and hands each frame's
// changes to a backend, and MemoryStoreBackend, which keeps them in memory only.
#include "platform/save_store.h"

#include <utility>

namespace yashiki {

SaveStore::SaveStore(std::unique_ptr<StoreBackend> backend, Warn warn)
    : backend_(std::move(backend)), warn_(warn) {
    if (!backend_) backend_ = std::make_unique<MemoryStoreBackend>();
    committed_ = backend_->load();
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

void SaveStore::commit() {
    if (pending_.empty()) return;
    if (auto error = backend_->write(pending_)) {
        // Keep the changes pending: they go out with a later commit once the
        // disk accepts writes again. One warning per outage, not per frame.
        if (!write_failed_ && warn_) warn_(*error);
        write_failed_ = true;
        return;
    }
    write_failed_ = false;
    if (pending_.wiped) committed_.clear();
    for (auto& [key, value] : pending_.values)
        committed_.insert_or_assign(key, value);
    pending_ = StoreChanges{};
}

void SaveStore::discard_uncommitted() {
    values_ = committed_;
    reindex();
    pending_ = StoreChanges{};
}

std::optional<std::string> MemoryStoreBackend::write(const StoreChanges& changes) {
    ++writes_;
    if (changes.wiped) values_.clear();
    for (const auto& [key, value] : changes.values)
        values_.insert_or_assign(key, value);
    return std::nullopt;
}

}  // namespace yashiki
