// Playing the open map: compiling it for play with the modes it may be played in.
#include <algorithm>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::editor {
namespace {
namespace core = dunavrel_core;
}  // namespace

std::expected<PlayableMap, CompileFailure> compile_map_for_play(const core::CustomMapDoc& doc) {
    const core::ChallengeEnemies no_catalogue =
        std::unexpected(std::string("no campaign catalogue"));
    const auto& catalogue = core::campaign_catalog().enemies;
    auto built = core::build_custom_map(doc, catalogue ? catalogue : no_catalogue);
    if (!built) return std::unexpected(CompileFailure::Problems);
    // Warnings and a copy of a built-in arena still play; any other problem does not.
    if (!core::issues_allow_play(core::validate_custom_map(inputs::campaign(), *built)))
        return std::unexpected(CompileFailure::Problems);
    std::vector<core::Mode> modes;
    switch (built->kind) {
        case core::CustomMapKind::Arena:
            for (const core::Mode mode : core::custom_map_modes(*built))
                if (core::custom_map_allows_mode(*built, mode)) modes.push_back(mode);
            break;
        case core::CustomMapKind::Desafio:
            modes.push_back(core::Mode::Campaign);
            break;
        case core::CustomMapKind::Br:
            if (core::custom_map_allows_mode(*built, core::Mode::BattleRoyale))
                modes.push_back(core::Mode::BattleRoyale);
            break;
    }
    if (modes.empty()) return std::unexpected(CompileFailure::NoMode);
    return PlayableMap{std::move(*built), std::move(modes)};
}

}  // namespace dunavrel_client::editor
