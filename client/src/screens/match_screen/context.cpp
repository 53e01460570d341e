// The setup pages' context, gathered once a rebuild from what the dispatcher hands over.
#include <algorithm>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {

// Copies the dispatcher's inputs into one context, then derives the map list and the chosen map
// from them. The lookups search the copied rows from the front and return the first match, or
// nothing.
std::optional<uint64_t> SetupPageContext::row_index(menu::MenuRowKind kind) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind) return i;
    return std::nullopt;
}

std::optional<uint64_t> SetupPageContext::row_index(const MenuRow& row) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row) return i;
    return std::nullopt;
}

// Touch layouts show no focus, so there the answer is false for every kind. The bounds test comes
// before the access and covers an empty row list or a focus past its end.
bool SetupPageContext::focused_kind(menu::MenuRowKind kind) const {
    return focus_visible && focus < rows.size() && rows[focus].kind == kind;
}

dunavrel_core::Rules SetupPageContext::rules() const {
    return session::rules_for_mode(options, options.mode);
}

bool SetupPageContext::has_stored_rules() const {
    return options.rules.contains(options.mode);
}

SetupPageContext setup_context(const menu_screen::ScreenInputs& in) {
    SetupPageContext ctx;
    ctx.screen_kind = in.screen.kind;
    ctx.lang = in.language;
    ctx.assets = in.assets;
    ctx.settings = in.settings;
    ctx.net = in.view.net;
    ctx.online = in.view.online;
    ctx.icons = in.icons;
    ctx.map_thumbs = in.map_thumbs;
    ctx.pictures = in.pictures;
    ctx.options = in.match_options;
    ctx.rows = in.rows;
    ctx.row_texts = in.row_texts;
    ctx.focus = in.focus;
    ctx.width = static_cast<float>(in.viewport.width);
    ctx.height = static_cast<float>(in.viewport.height);
    ctx.pad_count = in.pad_count;
    ctx.touch_layout = in.touch_layout;
    ctx.focus_visible = !in.touch_layout;
    ctx.rules_locked = in.list_layout.read_only_rules;
    ctx.known_maps = in.known_maps;
    ctx.map_names = in.map_names;
    // Read from the copied options, so this has to follow their assignment above.
    const Mode mode = ctx.options.mode;
    // Without a map store the recent list is empty. known_maps has to be set even then, as the
    // index lookup below dereferences it regardless.
    const std::vector<dunavrel_core::MapId> recent =
        in.maps != nullptr ? menu::recent_maps_for_mode(in.maps->entries, mode, *in.known_maps)
                           : std::vector<dunavrel_core::MapId>{};
    ctx.maps = menu::map_choice_list(mode, recent);
    // The index refers to ctx.maps, so the list must be built first.
    ctx.map_index = menu::chosen_map_index(ctx.options, ctx.maps, *in.known_maps);
    return ctx;
}

}  // namespace dunavrel_client::match_screen
