// The Create tab: the three map kinds as cards with a preview each, the start, size, official
// map and generated-base choices, and the Create map button.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

using dunavrel_core::CustomMapKind;

constexpr uint8_t ICON_CREATE_MAP = 31;
constexpr uint64_t SAMPLE_BR_SEED = 7;

// The starts a kind offers, in order: 0 empty, 1 pillar grid, 2 copy an official map, 3 generate.
std::span<const uint8_t> starts_of(uint8_t kind) {
    static constexpr std::array<uint8_t, 3> ARENA = {0, 1, 2};
    static constexpr std::array<uint8_t, 2> CHALLENGE = {0, 1};
    static constexpr std::array<uint8_t, 3> BR = {3, 0, 1};
    if (kind == 1) return CHALLENGE;
    if (kind == 2) return BR;
    return ARENA;
}

constexpr std::array<MapsText, 4> START_NAMES = {MapsText::StartEmpty, MapsText::StartPillars,
                                                 MapsText::StartCopyOfficial,
                                                 MapsText::StartGenerate};
constexpr std::array<MapsText, 3> KIND_NAMES = {MapsText::KindArena, MapsText::KindChallenge,
                                                MapsText::KindBattleRoyale};
constexpr std::array<MapsText, 3> KIND_HINTS = {
    MapsText::ArenaKindHint, MapsText::ChallengeKindHint, MapsText::BattleRoyaleKindHint};

LinearColor official_tint(uint8_t i) {
    return arena_style_colour(i == 0 ? 255 : static_cast<uint8_t>(i - 1));
}

const std::array<std::string, 3>& sample_texts() {
    static const std::array<std::string, 3> texts = [] {
        std::array<std::string, 3> out;
        out[0] = dunavrel_core::write_custom_map(sample_arena_map());
        dunavrel_core::CustomMapDoc challenge = dunavrel_core::new_custom_map_template(
            CustomMapKind::Desafio, dunavrel_core::WIDE_ARENA_WIDTH, dunavrel_core::ARENA_HEIGHT);
        challenge.tema = dunavrel_core::theme_by_name("termal");
        out[1] = dunavrel_core::write_custom_map(challenge);
        if (auto br = dunavrel_core::new_battle_royale_custom_map(31, SAMPLE_BR_SEED))
            out[2] = dunavrel_core::write_custom_map(*br);
        return out;
    }();
    return texts;
}

}  // namespace

dunavrel_core::CustomMapDoc sample_arena_map() {
    constexpr std::string_view ROWS =
        "###############\n#1_........._3#\n#_..........._#\n#.>>>v#L#>>>v.#\n#.^..>>>>^..v.#\n"
        "#.^##.....##v.#\n#.^##.#.#.##v.#\n#.^##.....##v.#\n#.^..v<<<<..v.#\n#.^<<<#L#^<<<.#\n"
        "#_..........._#\n#4_........._2#\n###############\n";
    dunavrel_core::CustomMapDoc doc = dunavrel_core::new_blank_custom_map(
        CustomMapKind::Arena, dunavrel_core::ARENA_WIDTH, dunavrel_core::ARENA_HEIGHT);
    doc.cells = dunavrel_core::fill_layout_from_rows(dunavrel_core::split_layout_rows(ROWS));
    doc.versao = 1;
    doc.caixotes = 70;
    doc.tema = dunavrel_core::theme_by_name("britagem");
    return doc;
}

std::array<std::string, 3> create_card_texts(const Editor& editor) {
    std::array<std::string, 3> texts = sample_texts();
    const uint8_t kind = std::min<uint8_t>(editor.new_kind, 2);
    texts[kind] = dunavrel_core::write_custom_map(generate_starter_map(editor));
    return texts;
}

void build_create_tab(ChildCommands& parent, const HubContext& ctx) {
    static const Editor defaults;
    const Editor& editor = ctx.editor != nullptr ? *ctx.editor : defaults;
    const GridMetrics& m = ctx.grid;
    const uint8_t chosen = std::min<uint8_t>(editor.new_kind, 2);
    const std::array<std::string, 3> texts = create_card_texts(editor);
    const auto art_of = [&](const std::string& text) {
        return ctx.thumbs != nullptr ? hub_art::find_map_art_of_text(*ctx.thumbs, text)
                                     : std::nullopt;
    };
    const float left = m.content_left;
    const float top = m.content_top;
    const float W = m.content_w;
    const float card_w = m.narrow ? W : std::floor((W - 12.0f) / 3.0f);
    const float card_h =
        m.narrow ? 58.0f
                 : std::min(m.content_bottom - top - (2.0f * m.chip_h + 30.0f) - 5.0f, 164.0f);
    ui::Node cards;
    cards.position_type = ui::PositionType::Absolute;
    cards.left = ui::Val::px(left);
    cards.top = ui::Val::px(top);
    cards.width = ui::Val::px(W);
    cards.flex_direction = m.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    cards.column_gap = ui::Val::px(6.0f);
    cards.row_gap = ui::Val::px(6.0f);
    parent.spawn(cards, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        for (uint8_t kind = 0; kind < 3; ++kind) {
            const bool on = kind == chosen;
            ui::Node layout;
            layout.width = ui::Val::px(card_w);
            layout.height = ui::Val::px(card_h);
            layout.flex_direction = m.narrow ? ui::FlexDirection::Row : ui::FlexDirection::Column;
            layout.padding = ui::UiRect::all(ui::Val::px(4.0f));
            layout.column_gap = ui::Val::px(5.0f);
            layout.row_gap = ui::Val::px(3.0f);
            auto card = spawn_check_toggle(row, ctx, layout, on, act(ActionCode::SetNewKind, kind));
            const auto art = art_of(texts[kind]);
            card.with_children([&](ChildCommands& c) {
                if (m.narrow) {
                    spawn_map_thumb(c, ctx, art, on, 66.0f, 50.0f);
                } else {
                    PreviewShown shown;
                    if (art) shown = *art;
                    spawn_preview_frame(c, ctx, art ? art->style : 255, shown, std::nullopt,
                                        card_w - 8.0f, std::min(card_h - 40.0f, 126.0f));
                }
                ui::Node words;
                words.flex_direction = ui::FlexDirection::Column;
                words.flex_shrink = 1.0f;
                c.spawn(words, ui::Pickable::ignore()).with_children([&](ChildCommands& w) {
                    spawn_hub_text(w, ctx, maps(ctx, KIND_NAMES[kind]),
                                   on ? kind_colour(kind) : palette::light(), 8.0f);
                    spawn_hub_text(w, ctx, maps(ctx, KIND_HINTS[kind]), palette::muted(), 5.5f,
                                   m.narrow ? card_w - 80.0f : card_w - 8.0f);
                });
            });
        }
    });
    const float below = top + (m.narrow ? 3.0f * card_h + 12.0f : card_h) + 5.0f;
    const float column_w = m.narrow ? W - 10.0f : W - 128.0f;
    const LinearColor colour = kind_colour(chosen);
    ui::Node area;
    area.position_type = ui::PositionType::Absolute;
    area.left = ui::Val::px(left);
    area.top = ui::Val::px(below);
    area.width = ui::Val::px(W);
    area.height = ui::Val::px(std::max(m.content_bottom - below, 20.0f));
    area.flex_direction = m.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    area.column_gap = ui::Val::px(8.0f);
    area.overflow = ui::Overflow::scroll_y();
    parent.spawn(area, ui::Pickable::ignore(), inputs::HubDragScroll{})
        .with_children([&](ChildCommands& a) {
            ui::Node choices;
            choices.flex_direction = ui::FlexDirection::Column;
            choices.width = ui::Val::px(column_w);
            choices.row_gap = ui::Val::px(3.0f);
            a.spawn(choices, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                const auto chip_row = [&](auto&& fill) {
                    ui::Node row;
                    row.flex_direction = ui::FlexDirection::Row;
                    row.flex_wrap = ui::FlexWrap::Wrap;
                    row.column_gap = ui::Val::px(3.0f);
                    row.row_gap = ui::Val::px(3.0f);
                    c.spawn(row, ui::Pickable::ignore()).with_children(fill);
                };
                spawn_hub_text(c, ctx, maps(ctx, MapsText::CreateStart), palette::light(), 6.0f);
                chip_row([&](ChildCommands& r) {
                    for (const uint8_t start : starts_of(chosen))
                        spawn_hub_chip(r, ctx, maps(ctx, START_NAMES[start]),
                                       act(ActionCode::SetNewBase, start), editor.new_base == start,
                                       colour, 6.0f);
                });
                spawn_hub_text(c, ctx, maps(ctx, MapsText::CreateSize), palette::light(), 6.0f);
                const auto sizes = new_map_sizes(static_cast<CustomMapKind>(chosen));
                chip_row([&](ChildCommands& r) {
                    for (size_t i = 0; i < sizes.size(); ++i) {
                        EditorAction action = act(ActionCode::SetNewSize, 0, i);
                        if (sizes.size() == 1) action = no_action();
                        spawn_hub_chip(r, ctx, fmt::format("{}×{}", sizes[i][0], sizes[i][1]),
                                       action, editor.new_size == i, colour, 6.0f);
                    }
                });
                if (editor.new_base == 2)
                    chip_row([&](ChildCommands& r) {
                        for (uint8_t i = 0; i < 9; ++i)
                            spawn_hub_chip(r, ctx, inputs::official_map_name(ctx.lang, i),
                                           act(ActionCode::SetNewArena, i), editor.new_arena == i,
                                           official_tint(i), 6.0f);
                    });
                if (editor.new_base == 3) {
                    chip_row([&](ChildCommands& r) {
                        spawn_hub_chip(r, ctx, maps(ctx, MapsText::AnotherBase),
                                       act(ActionCode::RerollNewSeed), false, palette::amber(),
                                       6.5f);
                    });
                    spawn_hub_text(c, ctx, maps(ctx, MapsText::GeneratorNote), palette::muted(),
                                   5.5f, column_w);
                }
                if (m.narrow) {
                    const auto art = art_of(texts[chosen]);
                    PreviewShown shown;
                    if (art) shown = *art;
                    spawn_preview_frame(c, ctx, art ? art->style : 255, shown, std::nullopt, 142.0f,
                                        126.0f);
                    spawn_primary_button(c, ctx, ICON_CREATE_MAP, maps(ctx, MapsText::CreateMap),
                                         column_w, m.button_h + 6.0f, act(ActionCode::CreateMap),
                                         8.0f);
                }
            });
            if (!m.narrow)
                spawn_primary_button(a, ctx, ICON_CREATE_MAP, maps(ctx, MapsText::CreateMap),
                                     110.0f, m.button_h + 6.0f, act(ActionCode::CreateMap), 8.0f);
        });
}

}  // namespace dunavrel_client::editor::hub
