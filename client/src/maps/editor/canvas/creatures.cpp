// The pictures and names of the campaign's creatures as the editor shows them: the first frame
// of each creature's own run of the atlas, and its name in the catalogue.
#include <array>
#include <utility>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

namespace a = assets;

// Resolves a creature's id to the picture and the name the editor shows, from two separate
// sources: this table for pictures and the loaded enemy table for names. Both lookups scan in
// order and compare the id exactly, and neither fails: an unknown id still gets a picture and a
// text. A creature added to the catalogue alone therefore shows its own name with the mole's
// picture until it has an entry here.
constexpr auto CREATURE_PICTURES = std::to_array<std::pair<std::string_view, uint32_t>>({
    {"toupeira", a::MOLE_WALK.first},
    {"rato", a::RAT_WALK.first},
    {"morcego", a::BAT_FLY.first},
    {"besouro", a::BEETLE_WALK.first},
    {"vagalume", a::FIREFLY_FLY.first},
    {"sapador", a::SAPPER_WALK.first},
    {"lasca", a::SHARD_WALK.first},
    {"lasquinha", a::LITTLE_SHARD_WALK.first},
    {"olho", a::EYE_WATCH.first},
    {"roda", a::COG_ROLL.first},
    {"lesma", a::SLUG_CRAWL.first},
    {"cupim", a::TERMITE_WALK.first},
    {"aranha", a::SPIDER_WALK.first},
    {"freio", a::BRAKEMAN_WALK.first},
    {"clandestino", a::STOWAWAY_WALK.first},
    {"alma", a::SOUL_FLOAT.first},
    {"cabo", a::CABLE_SWAY.first},
    {"salamandrinha", a::SALAMANDER_WALK.first},
    {"nuvem", a::CLOUD_DRIFT.first},
    {"enguia", a::EEL_SWIM.first},
    {"sapo", a::TOAD_HOP.first},
    {"falso", a::FAKE_CRATE_WALK.first},
    {"eco", a::ECHO_WALK.first},
    {"cao", a::HOUND_WALK.first},
    {"ninho", a::NEST_PULSE.first},
});

}  // namespace

// The result is narrowed to 16 bits, so a table entry must fit in them.
uint16_t enemy_sprite_index(std::string_view id) {
    for (const auto& [key, picture] : CREATURE_PICTURES)
        if (key == id) return static_cast<uint16_t>(picture);
    return static_cast<uint16_t>(a::MOLE_WALK.first);
}

std::string enemy_display_name(texts::Language lang, std::string_view id) {
    const dunavrel_core::EnemyTable* table = inputs::enemy_table();
    // Without a loaded table the id stands in for the name, so callers always have something to
    // print.
    if (table == nullptr) return std::string(id);
    for (const dunavrel_core::EnemyEntry& enemy : *table) {
        if (enemy.id != id) continue;
        switch (lang) {
            case texts::Language::Pt:
                return enemy.nome.pt;
            case texts::Language::En:
                return enemy.nome.en;
            default:
                // A language other than Pt and En gets the `es` name.
                return enemy.nome.es;
        }
    }
    return std::string(id);
}

}  // namespace dunavrel_client::editor
