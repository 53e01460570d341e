// The custom map names table: map identity to an interned name, the names kept for the run.
#include "client/src/texts/custom_map_names.hpp"

#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>

namespace dunavrel_client::texts {

namespace {

struct CustomMapNames {
    std::shared_mutex lock;
    std::map<dunavrel_core::MapId, std::string_view> by_key;
    // Never shrinks: readers hold views into its nodes after the lock is released.
    std::set<std::string, std::less<>> interned;
};

CustomMapNames& table() {
    static CustomMapNames instance;
    return instance;
}

}  // namespace

void replace_custom_map_names(std::span<const std::pair<dunavrel_core::MapId, std::string>> names) {
    CustomMapNames& t = table();
    const std::unique_lock guard(t.lock);
    t.by_key.clear();
    for (const auto& [key, name] : names) {
        const auto stored = t.interned.insert(name).first;
        t.by_key.insert_or_assign(key, std::string_view(*stored));
    }
}

std::optional<std::string_view> find_custom_map_name(const dunavrel_core::MapId& key) {
    CustomMapNames& t = table();
    const std::shared_lock guard(t.lock);
    const auto found = t.by_key.find(key);
    if (found == t.by_key.end()) return std::nullopt;
    return found->second;
}

}  // namespace dunavrel_client::texts
