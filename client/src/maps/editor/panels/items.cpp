// The power-up items as the editor shows them: their names in three languages and their icons.
#include <array>

#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;

// A look's place in ITEM_LOOKS is its item kind, and a name's place in `names` is the numeric
// value of its language, so neither order can change alone.
struct ItemLook {
    std::array<std::string_view, texts::LANGUAGE_COUNT> names;
    uint16_t sprite;
};

// By item kind 0 to 16.
constexpr std::array<ItemLook, 17> ITEM_LOOKS = {{
    {{"Dinamite +1", "Dynamite +1", "Dinamita +1"}, 41},
    {{"Fogo +1", "Fire +1", "Fuego +1"}, 42},
    {{"Fogo máximo", "Max fire", "Fuego máximo"}, 43},
    {{"Velocidade +1", "Speed +1", "Velocidad +1"}, 44},
    {{"Chute", "Kick", "Patada"}, 45},
    {{"Luva", "Glove", "Guante"}, 46},
    {{"Detonador", "Remote", "Detonador"}, 47},
    {{"Broca", "Drill", "Taladro"}, 48},
    {{"Maldições", "Curses", "Maldiciones"}, 49},
    {{"Rolo de tinta", "Paint roller", "Rodillo"}, 50},
    {{"Picareta", "Pickaxe", "Pico"}, 2406},
    {{"Capacete reforçado", "Hard hat", "Casco reforzado"}, 2407},
    {{"Canário", "Canary", "Canario"}, 2408},
    {{"Bota de borracha", "Rubber boots", "Botas de goma"}, 2409},
    {{"Pólvora negra", "Black powder", "Pólvora negra"}, 2410},
    {{"Vida", "Life", "Vida"}, 2660},
    {{"Relógio", "Clock", "Reloj"}, 2661},
}};

}  // namespace

// The order is that of the floor flags in the level panel, not of the kinds: black powder, kind
// 14, sits at position 4, ahead of the pickaxe, kind 10. The position is what a toggle's action
// carries.
const std::array<uint8_t, 9> KIT_ITEM_KINDS = {4, 5, 6, 7, 14, 10, 11, 12, 13};

// A kind above 16 reads "?", and the remainder keeps the language index inside the row. The view
// points at literals, so it stays valid after the call.
std::string_view kit_item_name(uint8_t kind, texts::Language lang) {
    if (kind >= ITEM_LOOKS.size()) return "?";
    return ITEM_LOOKS[kind].names[std::to_underlying(lang) % texts::LANGUAGE_COUNT];
}

std::optional<uint16_t> item_icon_sprite(uint8_t kind) {
    if (kind >= ITEM_LOOKS.size()) return std::nullopt;
    return ITEM_LOOKS[kind].sprite;
}

// An item without a look spawns nothing, so a label beside it stands alone. The white tint leaves
// the sprite's own colours.
void spawn_item_icon(ChildCommands& parent, const PanelContext& ctx, uint8_t kind) {
    const std::optional<uint16_t> sprite = item_icon_sprite(kind);
    if (!sprite) return;
    const auto [width, height] = assets::sprite_world_size(*sprite);
    parent.spawn(ui_kit::fixed_node(width, height), picture(ctx, *sprite, LinearColor::white()),
                 ui::Pickable::ignore());
}

}  // namespace dunavrel_client::editor::panels
