// The player cards' contents and their league badges.
#include "client/src/match/hud/cards.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "client/src/match/hud/shares.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;

// A bot's name is followed by this, in every language.
constexpr std::string_view BOT_SUFFIX = " · CPU";
using core::ItemKind;
using dunavrel_engine::Mut;
using dunavrel_engine::render::LinearColor;
using dunavrel_engine::transform::Visibility;

// The image is read first and written only when it is out of date, so an unchanged sprite costs no
// write.
void show_sprite(const assets::GameAssets& pages, Mut<ui::ImageNode>& image, uint64_t index) {
    if (assets::atlas_image_stale(pages, image.get(), index))
        assets::set_atlas_image(pages, *image, index);
}

void set_text(Mut<ui::Text>& text, const std::string& value) {
    if (text.get().text != value) text->text = value;
}

}  // namespace

uint64_t portrait_sprite(const FaceLook& look) {
    // The hurt face for the dead.
    return inputs::portrait(look.race, look.skin, look.alive ? look.mood : 3);
}

LinearColor face_tint(bool alive) {
    return alive ? LinearColor::white() : LinearColor::srgb(0.6f, 0.55f, 0.65f, 0.8f);
}

LinearColor frame_tint(bool alive) {
    return alive ? LinearColor::white() : LinearColor::srgb(0.75f, 0.7f, 0.8f, 0.7f);
}

std::string card_name(std::string_view name, bool human) {
    std::string text(name);
    if (!human) text += BOT_SUFFIX;
    return text;
}

std::string card_score(const core::GameState& game, std::size_t slot) {
    const int32_t counter = core::player_mode_counter(game, static_cast<uint8_t>(slot));
    if (game.mode != core::Mode::Paint) return std::to_string(counter);
    if (paint_scores_hidden(game)) return "??";
    // A negative counter would turn into a huge number in the unsigned cast, so it is raised to 0
    // first.
    const auto count = static_cast<uint32_t>(std::max(counter, 0));
    uint32_t pct = paint_percent(count, paint_total(game));
    if (game.rules.hide_score_at_end && game.phase.tag == core::MatchPhaseTag::Ending)
        pct = static_cast<uint32_t>(static_cast<float>(pct) * paint_reveal(game));
    return fmt::format("{}%", pct);
}

uint32_t paint_percent(uint32_t count, uint32_t total) {
    // Rounds down, so 1 of 3 cells is 33 and three equal shares add up to 99. With a total of 0
    // the divisor becomes 1, which avoids a division by zero. The product is 32 bits wide and
    // exact for counts up to 42,949,672.
    return count * 100u / std::max(total, 1u);
}

LinearColor score_colour(const core::GameState& game) {
    return std::holds_alternative<core::GoldRushState>(game.mode_state)
               ? LinearColor::srgb(1.0f, 0.82f, 0.25f, 1.0f)
               : LinearColor::white();
}

std::optional<uint8_t> shown_bag(const core::GameState& game, std::size_t slot) {
    const auto* gold = std::get_if<core::GoldRushState>(&game.mode_state);
    // These checks must come before the two lookups below, which index the bag and the players by
    // slot.
    if (gold == nullptr || slot >= game.players.size() || slot > 3) return std::nullopt;
    const uint8_t bag = gold->bag[slot];
    if (!game.players[slot].alive || bag == 0) return std::nullopt;
    return bag;
}

uint8_t power_counter(const core::PlayerState& p, uint8_t kind) {
    switch (kind) {
        case 0:
            return p.bombs;
        case 1:
            return p.fire;
        // Kinds above 1 all read the speed; `spawn_counters` hands out only 0 to 2.
        default:
            return p.speed;
    }
}

std::optional<ItemKind> icon_item(const core::PlayerState& p, std::size_t icon_slot) {
    const auto held = [](uint8_t flag, ItemKind kind) {
        return flag != 0 ? std::optional<ItemKind>(kind) : std::nullopt;
    };
    switch (icon_slot) {
        case 0:
            return held(p.kick, ItemKind::Kick);
        case 1:
            return held(p.glove, ItemKind::Glove);
        case 2:
            // One place for the three dynamite changers, the drill first.
            if (p.pierce != 0) return ItemKind::Pierce;
            // Only one of the three can show: with `remote` and `powder` both set and no `pierce`,
            // the place shows `Remote`.
            if (p.remote != 0) return ItemKind::Remote;
            return held(p.powder, ItemKind::BlackPowder);
        case 3:
            return held(p.pickaxe, ItemKind::Pickaxe);
        case 4:
            return held(p.boots, ItemKind::Boots);
        case 5:
            return held(p.helmet, ItemKind::Helmet);
        case 6:
            return held(p.canary, ItemKind::Canary);
        default:
            return std::nullopt;
    }
}

uint32_t league_of(int32_t points) {
    return texts::league_rank(points).league;
}

// Refreshes the marked nodes from one match state, a query for each kind of content. Without a
// match nothing is touched, and nodes are written only where a value differs.
void update_player_cards(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const std::size_t players = game.players.size();
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& pages = assets::game_or_empty(found);
    const auto lang = inputs::language(world);

    world.query<const CardFace, ui::ImageNode>().each(
        [&](const CardFace& face, Mut<ui::ImageNode> image) {
            // There are always four cards, but a match may have fewer players. The slot has to be
            // checked before it is used as an index; cards beyond the last player keep what they
            // were built with.
            if (face.slot >= players) return;
            const core::PlayerState& p = game.players[face.slot];
            FaceLook look;
            const looks::DrawnLook drawn = inputs::drawn_look(world, face.slot);
            look.skin = drawn.skin;
            look.race = drawn.race;
            // The mood is looked up for slots 0-31 only; higher ones get face 0. For a dead player
            // `portrait_sprite` ignores it.
            look.mood = face.slot > 31 ? 0 : inputs::mood(world, face.slot);
            look.alive = p.alive;
            show_sprite(pages, image, portrait_sprite(look));
            image.set_if_neq(&ui::ImageNode::color, face_tint(p.alive));
        });

    world.query<const CardFrame, ui::ImageNode>().each(
        [&](const CardFrame& frame, Mut<ui::ImageNode> image) {
            // Unlike the other queries this one doesn't skip a slot without a player: it gives the
            // frame the dead tint. The comparison stands first so that the index is never read
            // past the end.
            const bool alive = frame.slot < players && game.players[frame.slot].alive;
            image.set_if_neq(&ui::ImageNode::color, frame_tint(alive));
        });

    world.query<const CardName, ui::Text>().each([&](const CardName& name, Mut<ui::Text> text) {
        if (name.slot >= players) return;
        set_text(text, card_name(display_name(world, game, lang, name.slot),
                                 game.players[name.slot].is_human()));
    });

    // Depends on the mode alone, so it is worked out once for all cards.
    const LinearColor score_tint = score_colour(game);
    world.query<const CardScore, ui::Text>().each([&](const CardScore& score, Mut<ui::Text> text) {
        if (score.slot >= players) return;
        set_text(text, card_score(game, score.slot));
        text.set_if_neq(&ui::Text::color, score_tint);
    });

    world.query<const CardBag, ui::Text, Visibility>().each(
        [&](const CardBag& bag, Mut<ui::Text> text, Mut<Visibility> visibility) {
            const auto shown = shown_bag(game, bag.slot);
            visibility.set_if_neq(shown ? Visibility::Inherited : Visibility::Hidden);
            // A hidden bag keeps its old text, which does no harm because the next time it shows
            // the text is set in the same pass.
            if (shown) set_text(text, fmt::format("+{}", *shown));
        });

    world.query<const PowerCount, ui::Text>().each(
        [&](const PowerCount& count, Mut<ui::Text> text) {
            if (count.player >= players) return;
            set_text(text, std::to_string(power_counter(game.players[count.player], count.kind)));
        });

    world.query<const PowerIcon, ui::ImageNode, ui::Node>().each(
        [&](const PowerIcon& icon, Mut<ui::ImageNode> image, Mut<ui::Node> node) {
            if (icon.player >= players) return;
            const core::PlayerState& p = game.players[icon.player];
            const auto item = icon_item(p, icon.slot);
            // Death hides all the player's icons, while the counters above keep showing their
            // numbers.
            const bool shown = item.has_value() && p.alive;
            node.set_if_neq(&ui::Node::display, shown ? ui::Display::Flex : ui::Display::None);
            // The sprite is set only for a place that shows; an emptied place keeps its last image
            // behind display none.
            if (shown) show_sprite(pages, image, inputs::item_icon(*item));
        });
}

void update_card_badges(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    // An offline match never asks for a seat, and without a seat no slot has points, so every
    // badge is hidden.
    const session::OnlineSeat* seat = match->online ? session::online_seat(world) : nullptr;
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& pages = assets::game_or_empty(found);
    world.query<const CardBadge, ui::ImageNode, Visibility>().each(
        [&](const CardBadge& badge, Mut<ui::ImageNode> image, Mut<Visibility> visibility) {
            std::optional<int32_t> points;
            if (seat != nullptr) points = inputs::seat_rating(*seat, badge.slot);
            visibility.set_if_neq(points ? Visibility::Inherited : Visibility::Hidden);
            // The badges lie in the atlas in league order, so league 2 is drawn from
            // `LEAGUE_BADGES + 2`. Slots without a rating keep their old sprite, unseen.
            if (points) show_sprite(pages, image, inputs::LEAGUE_BADGES + league_of(*points));
        });
}

}  // namespace dunavrel_client::hud
