// The display names of custom maps by map identity, which the screens that name a map read:
// the community screens, the room's maps and the editor's test runs write them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/map_records.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::custom_meta {

// A resource; only a real change of a name marks it changed.
struct CustomMeta {
    std::map<dunavrel_core::MapId, std::string> names;
    friend bool operator==(const CustomMeta&, const CustomMeta&) = default;
};

// The map's name, or none when it has none here.
[[nodiscard]] std::optional<std::string_view> custom_map_name(const CustomMeta& meta,
                                                              const dunavrel_core::MapId& id);
// The name of a custom choice, or the empty text (a built-in or random choice, an unnamed map),
// for `texts::map_display_name`.
[[nodiscard]] std::string_view choice_name(const CustomMeta& meta,
                                           const dunavrel_core::MapChoice& choice);
// No names, for readers of a world without the resource.
extern const CustomMeta NO_MAP_NAMES;
// Writes the name (inserting the resource when missing); the resource is marked changed only
// when the name differs from the one it holds. Gives whether it changed.
bool set_custom_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                         std::string_view name);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::custom_meta
