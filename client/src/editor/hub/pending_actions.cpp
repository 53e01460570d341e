// Until the editor's action runner and starter maps are in: the hub's tab and community
// commands run, the others do nothing; the starter map follows the Create tab's choices.
#include <algorithm>

#include "client/src/editor/editor.hpp"
#include "client/src/editor/inputs.hpp"
#include "core/src/maps/custom/new.hpp"

namespace dunavrel_client::editor {

void run_editor_action_command(dunavrel_engine::World& world, const EditorAction& action) {
    switch (action.kind()) {
        case ActionCode::SetHubTab:
            // Without an Editor resource the tab change is dropped silently; action.small is
            // stored with no range check here.
            if (auto editor = world.get_resource_mut<Editor>()) editor->hub_tab = action.small;
            return;
        case ActionCode::Community:
            community::community_action(world, action.community);
            return;
        default:
            return;
    }
}

dunavrel_core::CustomMapDoc generate_starter_map(const Editor& editor) {
    using dunavrel_core::CustomMapKind;
    // Kinds above 2 count as 2, so 7 also gives a Br map.
    const uint8_t kind = std::min<uint8_t>(editor.new_kind, 2);
    if (kind == 2) {
        constexpr int32_t SIDES[] = {31, 45, 55, 63};
        // The size is an index clamped to the last side: 1 gives 45, and 9 gives 63.
        const int32_t side = SIDES[std::min<uint64_t>(editor.new_size, 3)];
        // When the generator returns nothing, control falls through to the return below, where
        // base 3 is not 1, so the result is a blank map of the same side.
        if (editor.new_base == 3)
            if (auto generated = dunavrel_core::new_battle_royale_custom_map(side, editor.new_seed))
                return *generated;
        return editor.new_base == 1
                   ? dunavrel_core::new_custom_map_template(CustomMapKind::Br, side, side)
                   : dunavrel_core::new_blank_custom_map(CustomMapKind::Br, side, side);
    }
    // Only kind 0 copies a built-in arena, with the index capped at 8; kind 1 with base 2 goes on
    // to the template below.
    if (kind == 0 && editor.new_base == 2)
        return dunavrel_core::custom_map_from_builtin(
            static_cast<dunavrel_core::ArenaIndex>(std::min<uint8_t>(editor.new_arena, 8)));
    const CustomMapKind k = kind == 1 ? CustomMapKind::Desafio : CustomMapKind::Arena;
    // Only kind 1 widens: size 0 gives 15 by 13, any larger size 21 by 13. Kind 0 ignores the
    // size.
    const int32_t w = kind == 1 && editor.new_size >= 1 ? 21 : 15;
    // Here every non-zero base that gets this far means the template, whereas for Br only base 1
    // does.
    return editor.new_base == 0 ? dunavrel_core::new_blank_custom_map(k, w, 13)
                                : dunavrel_core::new_custom_map_template(k, w, 13);
}

}  // namespace dunavrel_client::editor
