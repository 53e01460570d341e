// The podium after a classic, deathmatch, gold-rush or paint match: the title, up to four miners
// on pedestals of falling height, the local player's quick emotes, a row of figures per player
// with its counting score, and the options.
#include <fmt/format.h>

#include "client/src/shell/results/parts.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using parts::sized;

constexpr float PEDESTAL_SCALE = 4.0f;
constexpr float ROW_SCALE = 6.0f;
// Indexed by place minus one: 34 px for the winner's pedestal down to 10 px for fourth place and
// below.
constexpr std::array<float, 4> PEDESTAL_HEIGHTS = {34.0f, 24.0f, 16.0f, 10.0f};
// This and the next constant cap an index into a picture table, so a cosmetic with a higher number
// shows the last picture instead of reading past the table.
constexpr uint16_t LAST_CELEBRATION = 5;
constexpr uint16_t LAST_EMOTE_PICTURE = 13;

// The arrangement with the podium beside the rows is kept for touch screens in landscape; a
// desktop window is not wide in this sense, whatever its shape.
bool wide(const Build& b) {
    return b.kit.touch && b.landscape;
}

// Matches the one slot named by the phase, so after a draw nobody cheers and no celebration plays.
bool is_winner(const core::GameState& game, uint8_t slot) {
    return game.phase.winner.has_value() && game.phase.winner.slot == slot;
}

// The winner cheers on the podium, as in the arena at the match's end.
constexpr uint8_t CHEERING = 5;

// The podium miner and the portrait in the player's row both come from this look, so the two agree
// in race and outfit.
looks::DrawnLook look_of(const Build& b, uint8_t slot) {
    return parts::drawn_look(b, slot, is_winner(b.match->game, slot) ? CHEERING : 0);
}

// A still picture laid over the whole miner, moving with its hop.
void spawn_layer(ChildCommands& over, const Build& b, uint64_t sprite, LinearColor tint) {
    ui::Node node = ui_kit::sized_node(32.0f, 48.0f);
    // Laid at the corner of a miner of the same 32 by 48 size, the picture covers it exactly, and
    // as its child it follows the hop.
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.top = ui::Val::px(0.0f);
    ui::ImageNode image = assets::atlas_image(parts::pages(b), sprite);
    image.color = tint;
    over.spawn(node, std::move(image), PodiumLayer{}, ui::Pickable::ignore());
}

// Over the race's bare miner: the slot colour's overalls, the match's own outfit pictures tinted,
// frame for frame with the body; then its face and its hat.
void spawn_race_layers(ChildCommands& over, const Build& b, uint8_t slot, bool winner,
                       const looks::DrawnLook& look) {
    if (look.overalls) {
        ui::Node node = ui_kit::sized_node(32.0f, 48.0f);
        node.position_type = ui::PositionType::Absolute;
        node.left = ui::Val::px(0.0f);
        node.top = ui::Val::px(0.0f);
        ui::ImageNode image = assets::atlas_image(parts::pages(b), *look.overalls);
        image.color = parts::srgb(parts::slot_colour(slot));
        // The outfit carries its own first picture and the miner's cheering flag, so the animation
        // can step both sets alike. A different flag here would let the overalls drift from the
        // body.
        over.spawn(node, std::move(image), PodiumOutfit{{*look.overalls, winner}},
                   ui::Pickable::ignore());
    }
    // The order is the stacking: the face goes over the overalls and the hat over the face.
    if (look.face) spawn_layer(over, b, *look.face, parts::white());
    if (look.hat) spawn_layer(over, b, *look.hat, parts::white());
}

// The panel is wider online when someone shows a league badge.
float panel_width(const Build& b) {
    // Touch widths are fixed by the arrangement and ignore badges. On a desktop, one member with a
    // kind other than 2 is enough for 276 px, and all rows share that width, so the columns line
    // up.
    if (b.kit.touch) return wide(b) ? 222.0f : 236.0f;
    const bool badges =
        b.match->online && std::any_of(b.online.members.begin(), b.online.members.end(),
                                       [](const OnlineMember& m) { return m.kind != 2; });
    return badges ? 276.0f : 250.0f;
}

// The slot doubles as the seat index. Null means a local match or a slot beyond the member list,
// and callers must test for it. The pointer leads into the build's own list and lasts as long as
// that does.
const OnlineMember* member_of(const Build& b, uint8_t slot) {
    if (!b.match->online || slot >= b.online.members.size()) return nullptr;
    return &b.online.members[slot];
}

// Builds one column with the miner above the pedestal. The row of places aligns its columns at the
// bottom, so the differing pedestal heights lift the miners by rank.
void spawn_place(ChildCommands& places, const Build& b, const core::RoundResult& r) {
    const core::GameState& game = b.match->game;
    const bool winner = is_winner(game, r.slot);
    const bool narrow = wide(b);
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.align_items = ui::AlignItems::Center;
    places.spawn(column).with_children([&](ChildCommands& place) {
        const looks::DrawnLook look = look_of(b, r.slot);
        const uint64_t first = look.body;
        auto miner = place.spawn(ui_kit::sized_node(32.0f, 48.0f),
                                 assets::atlas_image(parts::pages(b), first), ui::UiTransform{},
                                 PodiumMiner{first, winner, r.slot}, ui::Pickable::ignore());
        miner.with_children([&](ChildCommands& over) {
            spawn_race_layers(over, b, r.slot, winner, look);
            const auto celebration = looks::worn_by(b.worn != nullptr ? *b.worn : looks::Worn{},
                                                    dunavrel_protocol::CELEBRATION, r.slot);
            if (winner && celebration) {
                // A celebration without a known index falls back to look 0, and higher ones are
                // capped at 5.
                const uint16_t look =
                    std::min(parts::look_index(celebration).value_or(0), LAST_CELEBRATION);
                // The table holds six entries per look, the same six that the animation is given:
                // look 2 starts at entry 12, the last look at entry 30.
                const uint64_t start = assets::CELEBRATIONS[6u * look];
                ui::Node cheer = ui_kit::sized_node(64.0f, 64.0f);
                cheer.position_type = ui::PositionType::Absolute;
                // The picture is 64 px wide over a 32 px miner, so half the difference, 16 px,
                // hangs out on either side. With bottom at 0 both stand on the same ground.
                cheer.left = ui::Val::px(-16.0f);
                cheer.bottom = ui::Val::px(0.0f);
                over.spawn(cheer, assets::atlas_image(parts::pages(b), start),
                           menu_ui::UiAnim{static_cast<uint32_t>(start), 6, 8.0f},
                           ui::Pickable::ignore());
            }
            ui::Node balloon = ui_kit::sized_node(28.0f, 28.0f);
            balloon.position_type = ui::PositionType::Absolute;
            // A 28 px balloon over a 32 px miner leaves 2 px on either side. Starting 24 px above
            // the miner, it overlaps the head by 4 px.
            balloon.left = ui::Val::px(2.0f);
            balloon.top = ui::Val::px(-24.0f);
            // Spawned hidden for each miner on the podium, so showing an emote later means
            // changing this entity and not building a new one. The first balloon picture merely
            // fills the node until then.
            over.spawn(balloon, assets::atlas_image(parts::pages(b), assets::EMOTE_BALLOONS[0]),
                       dunavrel_engine::transform::Visibility::Hidden, ui::UiTransform{},
                       PodiumBalloon{r.slot}, ui::Pickable::ignore());
        });
        // The lower bound comes before the subtraction, since 0 minus 1 would wrap to a huge
        // index. Placement 0 gives step 0, placement 3 gives step 2 with 16 px, and placement 7
        // gives step 3 with 10 px.
        const std::size_t step = std::min<std::size_t>(std::max<uint8_t>(r.placement, 1), 4) - 1;
        ui::Node pedestal = ui_kit::sized_node(narrow ? 44.0f : 54.0f, PEDESTAL_HEIGHTS[step]);
        pedestal.padding.top = ui::Val::px(2.0f);
        pedestal.justify_content = ui::JustifyContent::Center;
        place.spawn(pedestal).with_children([&](ChildCommands& stand) {
            parts::frame(stand, b, assets::UI_FRAMES[4],
                         mixed(parts::slot_colour(r.slot), 0.25f, false), PEDESTAL_SCALE);
            // The label shows the real placement, not the capped step, so a fifth place would read
            // as fifth on the lowest pedestal.
            parts::label(stand, texts::ordinal_place(b.lang, r.placement),
                         r.placement == 1 ? parts::gold() : parts::white(), sized(b, 10.0f, 11.5f));
        });
    });
}

void spawn_quick_emotes(ChildCommands& body, const Build& b) {
    const bool online = b.match->online.has_value();
    // A local match without a local player, for example one that is just watched, has nobody to
    // send an emote, so the row is left out.
    if (!online && b.match->local_players.empty()) return;
    std::vector<std::string> list = b.own_emotes;
    if (online) {
        // Online the emotes come from the member at the player's own seat, not from the local
        // profile. A seat missing from the member list leaves the list empty.
        const OnlineMember* own = member_of(b, b.match->online->seat);
        list = own != nullptr ? own->emotes : std::vector<std::string>{};
    }
    const std::vector<std::string> quick = dunavrel_protocol::quick_emotes(list);
    ui::Node row;
    row.margin = ui::UiRect::axes(ui::Val::px(0.0f), ui::Val::px(2.0f));
    row.column_gap = ui::Val::px(4.0f);
    row.justify_content = ui::JustifyContent::Center;
    body.spawn(row).with_children([&](ChildCommands& buttons) {
        for (std::size_t k = 0; k < quick.size(); ++k) {
            // A name that is not a known cosmetic gives no index and is shown with picture 0.
            const auto row_index = dunavrel_protocol::cosmetic_index(quick[k]);
            const uint16_t look =
                row_index ? dunavrel_protocol::kind_slot(*row_index) : uint16_t{0};
            const uint64_t sprite = assets::BALLOON[std::min(look, LAST_EMOTE_PICTURE)];
            const float side = sized(b, 22.0f, 28.0f);
            ui::Node node = ui_kit::sized_node(side, side);
            node.justify_content = ui::JustifyContent::Center;
            node.align_items = ui::AlignItems::Center;
            // The button has no ResultsOption marker and no OptionFrame, so it stays outside the
            // options' focus and highlight.
            auto button = buttons.spawn(node, ui::Button{ui::ActivateOn::Press});
            button.with_children([&](ChildCommands& inside) {
                parts::frame(inside, b, assets::UI_FRAMES[2], parts::white(), PEDESTAL_SCALE);
                const float pic = sized(b, 16.0f, 20.0f);
                parts::picture(inside, b, sprite, pic, pic);
            });
            // The position in the quick list is sent, not the emote itself, and it is copied
            // because the list is gone once this function returns. Reordering the buttons without
            // the list would send the wrong emote.
            button.observe([k](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
                ctx.commands().add([k](engine::World& w) { inputs::send_emote_at(w, k); });
            });
        }
    });
}

void spawn_player_row(ChildCommands& rows, const Build& b, const core::RoundResult& r,
                      int32_t open_cells) {
    const core::GameState& game = b.match->game;
    // Unlike is_winner this goes by placement, so whoever is placed first gets the golden row,
    // provided the match has a winner. After a draw no row is golden.
    const bool winner = r.placement == 1 && game.phase.winner.has_value();
    ui::Node node = ui_kit::sized_node(panel_width(b), sized(b, 16.0f, 28.0f));
    node.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(0.0f));
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    // Wrapping lets the row take a second line for the figures, which claim the full width further
    // down.
    if (b.kit.touch) node.flex_wrap = ui::FlexWrap::Wrap;
    rows.spawn(node).with_children([&](ChildCommands& row) {
        parts::frame(row, b, winner ? assets::UI_FRAMES_3[4] : assets::UI_FRAMES[0], parts::white(),
                     ROW_SCALE);
        ui::Node place;
        place.width = ui::Val::px(14.0f);
        parts::label(row, texts::ordinal_place(b.lang, r.placement),
                     winner ? parts::gold() : parts::lavender(), sized(b, 8.0f, 9.5f), place);
        parts::picture(row, b, look_of(b, r.slot).portrait, 12.0f, 12.0f);
        ui::Node name;
        // A fixed width keeps the columns after the name aligned from row to row, and a longer
        // name is cut off at its edge.
        name.width = ui::Val::px(sized(b, 52.0f, 96.0f));
        name.overflow = ui::Overflow::clip();
        row.spawn(name, ui::Pickable::ignore()).with_children([&](ChildCommands& box) {
            parts::label(box, parts::display_name(b, r.slot),
                         mixed(parts::slot_colour(r.slot), 0.3f, true), sized(b, 8.0f, 9.5f));
        });
        if (const OnlineMember* m = member_of(b, r.slot); m != nullptr && m->kind != 2) {
            // A league spans 300 points and there are seven, 0 to 6: a rating of 1250 gives 4 and
            // 2500 is capped at 6. A negative rating is raised to 0 first, because the cast to
            // unsigned would turn it into a huge index.
            const int32_t league = std::min(std::max(m->rating, 0) / 300, 6);
            parts::picture(row, b, assets::LEAGUES[static_cast<uint32_t>(league)], 12.0f, 12.0f);
        }
        CountUp count = score_count_up(b.lang, game.mode, r, open_cells);
        const auto spawn_score = [&] {
            row.spawn(
                ui::Node{},
                ui_kit::line_text("0" + count.suffix_other, parts::white(), sized(b, 8.0f, 9.5f)),
                count, ui::Pickable::ignore());
        };
        const auto spawn_figures = [&] {
            ui::Node line;
            // At full width the figures cannot share a line with other items, so the wrapping row
            // moves them to a line below.
            if (b.kit.touch) line.width = ui::Val::percent(100.0f);
            parts::label(row, figures_line(b.lang, game.mode, r), parts::lavender(),
                         sized(b, 6.0f, 7.5f), line);
        };
        // On touch the score comes first so that it stays on the name's line, above the figures.
        // On a desktop all stands on one line and the score closes it.
        if (b.kit.touch) {
            spawn_score();
            spawn_figures();
        } else {
            spawn_figures();
            spawn_score();
        }
    });
}

}  // namespace

// Works out the words and figures first, then spawns the tree from the top down: title, body with
// podium, emotes and rows, and the options last. The callbacks borrow these locals, so they rely
// on being run before the function returns.
void build_podium_results(engine::Commands& commands, const Build& b) {
    const core::GameState& game = b.match->game;
    const std::vector<core::RoundResult> results = core::round_results(game);
    // The draw wording in white is the default and stays when the phase names no winner.
    std::string headline(texts::base_text(b.lang, texts::BaseText::Draw));
    LinearColor colour = parts::white();
    if (game.phase.winner.has_value()) {
        const uint8_t slot = game.phase.winner.slot;
        headline =
            fmt::format(fmt::runtime(texts::format_text(b.lang, texts::FormatText::WinsTheMatch)),
                        parts::display_name(b, slot));
        colour = mixed(parts::slot_colour(slot), 0.25f, true);
    }
    // Counted once for the whole match and handed to the rows, where score_count_up needs it for a
    // painted share.
    const int32_t open_cells = core::open_cell_count(core::game_map_def(game));
    // The ranked flag counts for an online match alone, so a local match gets no rank panel slot.
    const bool ranked = b.match->online && b.online.ranked;
    uint8_t context = results_context(b.match->online.has_value(), b.online);

    const engine::Entity content = spawn_results_root(commands, b, true);
    commands.entity(content).with_children([&](ChildCommands& panel) {
        spawn_results_title(panel, b, final_mode_line(b.lang, game.mode), headline, colour);
        // A ranked match's panel stands in a column of its own beside the podium and the rows,
        // so that its missions do not push the title and the options out of the window.
        const bool side_panel = ranked && !wide(b);
        ui::Node body;
        // A row is needed in two cases: the landscape touch layout puts podium, emotes and rows
        // side by side, and a side panel stands beside the column of all three.
        body.flex_direction =
            wide(b) || side_panel ? ui::FlexDirection::Row : ui::FlexDirection::Column;
        body.align_items = wide(b) ? ui::AlignItems::Start : ui::AlignItems::Center;
        body.row_gap = ui::Val::px(3.0f);
        body.column_gap = ui::Val::px(8.0f);
        // The same content goes either straight into the body or into a column of its own,
        // depending on the side panel, so it is written once as a callback.
        const auto fill = [&](ChildCommands& inside) {
            ui::Node podium;
            podium.flex_direction = wide(b) ? ui::FlexDirection::Column : ui::FlexDirection::Row;
            podium.margin = ui::UiRect::axes(ui::Val::px(0.0f), ui::Val::px(4.0f));
            podium.row_gap = ui::Val::px(4.0f);
            podium.column_gap = ui::Val::px(10.0f);
            podium.align_items = ui::AlignItems::Center;
            inside.spawn(podium).with_children([&](ChildCommands& stage) {
                ui::Node places;
                places.column_gap = ui::Val::px(4.0f);
                places.align_items = ui::AlignItems::End;
                stage.spawn(places).with_children([&](ChildCommands& row) {
                    // The order gives positions in the results, not places: three results yield 1,
                    // 0, 2, which puts the winner in the middle. Players beyond the fourth have no
                    // miner but still get a row below.
                    for (const std::size_t i : podium_order(results.size()))
                        spawn_place(row, b, results[i]);
                });
                // In the landscape touch layout the slot goes under the pedestals. This test and
                // the side panel exclude each other, so a ranked match gets exactly one slot.
                if (ranked && !side_panel) spawn_rank_panel_slot(stage, b);
            });
            spawn_quick_emotes(inside, b);
            ui::Node list;
            list.flex_direction = ui::FlexDirection::Column;
            list.row_gap = ui::Val::px(3.0f);
            list.align_items = ui::AlignItems::Center;
            inside.spawn(list).with_children([&](ChildCommands& rows) {
                for (const core::RoundResult& r : results) spawn_player_row(rows, b, r, open_cells);
            });
        };
        panel.spawn(body).with_children([&](ChildCommands& inside) {
            // Without a side panel the body itself holds the content, and its direction alone
            // decides the layout.
            if (!side_panel) return fill(inside);
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.align_items = ui::AlignItems::Center;
            column.row_gap = ui::Val::px(3.0f);
            inside.spawn(column).with_children(fill);
            // Spawned after the column, so the rank panel stands behind it in the row.
            spawn_rank_panel_slot(inside, b);
        });
        // The options are a child of the outer panel and follow the body, so they stay centred
        // below it whether or not a side panel is shown.
        spawn_match_options(panel, b, context);
    });
}

}  // namespace dunavrel_client::results
