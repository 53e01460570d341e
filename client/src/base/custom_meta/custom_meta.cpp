// The custom maps' names and their one writer.
#include "client/src/base/custom_meta/custom_meta.hpp"

namespace dunavrel_client::custom_meta {

// Defined here rather than inline in the header, so that the files including the header do not
// each build and tear down a map of their own.
const CustomMeta NO_MAP_NAMES{};

std::optional<std::string_view> custom_map_name(const CustomMeta& meta,
                                                const dunavrel_core::MapId& id) {
    const auto found = meta.names.find(id);
    if (found == meta.names.end()) return std::nullopt;
    return std::string_view(found->second);
}

std::string_view choice_name(const CustomMeta& meta, const dunavrel_core::MapChoice& choice) {
    if (choice.tag != dunavrel_core::MapChoiceTag::Custom) return {};
    return custom_map_name(meta, choice.custom).value_or(std::string_view{});
}

bool set_custom_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                         std::string_view name) {
    if (!world.contains_resource<CustomMeta>()) world.init_resource<CustomMeta>();
    auto meta = world.resource_mut<CustomMeta>();
    const auto found = meta.get().names.find(id);
    if (found != meta.get().names.end() && found->second == name) return false;
    meta->names[id] = std::string(name);
    return true;
}

void plugin(dunavrel_engine::App& app) {
    if (!app.world().contains_resource<CustomMeta>()) app.world().init_resource<CustomMeta>();
}

}  // namespace dunavrel_client::custom_meta
