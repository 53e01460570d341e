// One community map in the hub: its card in the lists, its thumbnail and preview frame, the kind
// chip, the stats row, and the parts of an opened map's page (header, rating line, facts and
// actions, and its feature list).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

constexpr size_t PAGE_FEATURES = 6;
constexpr uint8_t ICON_ROOM = 31;
constexpr uint8_t ICON_EDIT = 34;
constexpr uint8_t ICON_UPDATE = 30;
constexpr uint8_t ICON_SHARE = 42;
constexpr uint8_t ICON_STAR = 35;
constexpr uint8_t ICON_STAR_OFF = 36;
constexpr uint8_t ICON_BR = 44;
constexpr uint8_t ICON_MAP = 26;

ui::Node column(float width) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    if (width > 0.0f) n.width = ui::Val::px(width);
    return n;
}

ui::Node wrapping_row(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Row;
    n.flex_wrap = ui::FlexWrap::Wrap;
    n.align_items = ui::AlignItems::Center;
    n.column_gap = ui::Val::px(gap);
    n.row_gap = ui::Val::px(gap);
    return n;
}

LinearColor thumb_fill(const LinearColor& style) {
    return mix_srgb(LinearColor::srgb_u8(12, 16, 28, 215), with_alpha(style, 215.0f / 255.0f),
                    0.12f);
}

void spawn_picture(ChildCommands& parent, const hub_art::MapArt& art, float scale) {
    ui::Node node;
    node.width = ui::Val::px(static_cast<float>(art.width) * scale);
    node.height = ui::Val::px(static_cast<float>(art.height) * scale);
    node.flex_shrink = 0.0f;
    parent.spawn(node, ui::ImageNode::from(art.image), ui::Pickable::ignore());
}

void spawn_atlas(ChildCommands& parent, const HubContext& ctx, uint64_t sprite, LinearColor tint,
                 float size) {
    ui::ImageNode image = inputs::atlas_image(ctx.assets, sprite);
    image.color = tint;
    ui::Node node;
    node.width = ui::Val::px(size);
    node.height = ui::Val::px(size);
    node.flex_shrink = 0.0f;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

bool playable_kind(uint8_t kind) {
    return kind <= 2;
}

}  // namespace

void spawn_star_icon(ChildCommands& parent, const HubContext& ctx, bool lit, float size) {
    spawn_hub_icon(parent, ctx, lit ? ICON_STAR : ICON_STAR_OFF,
                   lit ? palette::amber() : palette::muted(), size);
}

void spawn_kind_chip(ChildCommands& parent, const HubContext& ctx, uint8_t kind, bool overlay) {
    const LinearColor colour = kind_colour(kind);
    std::string_view name = "?";
    if (kind == 0) name = maps(ctx, MapsText::KindArena);
    if (kind == 1) name = maps(ctx, MapsText::KindChallenge);
    if (kind == 2) name = maps(ctx, MapsText::KindBattleRoyale);
    ui::Node node;
    node.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(1.0f));
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.align_self = ui::AlignSelf::Start;
    if (overlay) {
        node.position_type = ui::PositionType::Absolute;
        node.left = ui::Val::px(2.0f);
        node.top = ui::Val::px(2.0f);
    }
    parent
        .spawn(node, ui::BorderColor::all(colour),
               ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.88f)},
               ui::Pickable::ignore(), ui::ZIndex{2})
        .with_children([&](ChildCommands& c) { spawn_hub_text(c, ctx, name, colour, 5.0f); });
}

void spawn_map_thumb(ChildCommands& parent, const HubContext& ctx,
                     const std::optional<hub_art::MapArt>& art, bool selected, float width,
                     float height) {
    (void)ctx;
    const LinearColor style = arena_style_colour(art ? art->style : 255);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.overflow = ui::Overflow::clip();
    parent
        .spawn(node, ui::BorderColor::all(with_alpha(style, selected ? 0.95f : 0.5f)),
               ui::BackgroundColor{thumb_fill(style)}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& c) {
            if (!art) return;
            spawn_picture(
                c, *art,
                fitted_picture_scale(width - 4.0f, height - 4.0f, art->width, art->height));
        });
}

void spawn_preview_frame(ChildCommands& parent, const HubContext& ctx, uint8_t style,
                         const PreviewShown& shown, const std::optional<Badge>& badge, float width,
                         float height) {
    const LinearColor colour = arena_style_colour(style);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.overflow = ui::Overflow::clip();
    parent
        .spawn(node, ui::BorderColor::all(with_alpha(colour, 0.95f)),
               ui::BackgroundColor{thumb_fill(colour)}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& c) {
            ui::Node edge;
            edge.border = ui::UiRect::all(ui::Val::px(1.0f));
            const auto black = ui::BorderColor::all(LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.55f));
            if (const auto* thumb =
                    std::get_if<dunavrel_engine::render::Handle<dunavrel_engine::render::Image>>(
                        &shown)) {
                c.spawn(edge, black, ui::Pickable::ignore()).with_children([&](ChildCommands& e) {
                    ui::Node pic;
                    pic.width = ui::Val::px(136.0f);
                    pic.height = ui::Val::px(120.0f);
                    e.spawn(pic, ui::ImageNode::from(*thumb), ui::Pickable::ignore());
                });
            } else if (const auto* art = std::get_if<hub_art::MapArt>(&shown)) {
                c.spawn(edge, black, ui::Pickable::ignore()).with_children([&](ChildCommands& e) {
                    spawn_picture(
                        e, *art,
                        fitted_picture_scale(width - 8.0f, height - 8.0f, art->width, art->height));
                });
            }
            if (!badge) return;
            ui::Node tag;
            tag.position_type = ui::PositionType::Absolute;
            tag.left = ui::Val::px(0.0f);
            tag.top = ui::Val::px(0.0f);
            tag.padding = ui::UiRect::all(ui::Val::px(3.0f));
            c.spawn(tag, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.85f)},
                    ui::Pickable::ignore(), ui::ZIndex{2})
                .with_children([&](ChildCommands& t) {
                    spawn_hub_text(t, ctx, badge->text, badge->colour, 5.0f);
                });
        });
}

void spawn_rating_tag_chip(ChildCommands& parent, const HubContext& ctx, std::string_view text) {
    ui::Node node;
    node.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(1.0f));
    parent
        .spawn(node, ui::BackgroundColor{LinearColor::srgb(0.03f, 0.02f, 0.06f, 0.70f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& c) {
            spawn_hub_text(c, ctx, text, LinearColor::srgb(0.78f, 0.75f, 0.86f), 5.5f);
        });
}

void spawn_primary_button(ChildCommands& parent, const HubContext& ctx, uint8_t icon,
                          std::string_view label, float width, float height,
                          const EditorAction& action, float label_size) {
    const bool active = action.kind() != ActionCode::None;
    const LinearColor colour = with_alpha(LinearColor::white(), active ? 1.0f : DISABLED_ALPHA);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_direction = ui::FlexDirection::Row;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    node.flex_shrink = 0.0f;
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& b) {
        assets::AtlasIconNode f = inputs::atlas_icon_node(ctx.assets, hub_button_frame(2, active),
                                                          LinearColor::white(), 4.0f);
        b.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
        if (icon != 255) spawn_hub_icon(b, ctx, icon, colour, 9.0f);
        spawn_hub_text(b, ctx, label, colour, label_size);
    });
    attach_hub_action(button, action);
}

void spawn_map_card(ChildCommands& parent, const HubContext& ctx, const api::LevelCard& card,
                    bool selected, float width, float height, float thumb_height,
                    const EditorAction& action) {
    ui::Node frame;
    frame.width = ui::Val::px(width);
    frame.height = ui::Val::px(height);
    frame.flex_direction = ui::FlexDirection::Column;
    frame.padding = ui::UiRect::all(ui::Val::px(4.0f));
    frame.row_gap = ui::Val::px(1.0f);
    frame.flex_shrink = 0.0f;
    auto toggle = spawn_check_toggle(parent, ctx, frame, selected, action);
    // Focusing a card selects it, and a selected card stands raised: that is its focus mark.
    toggle.insert(hub_nav::NoRing{});
    const uint8_t kind = kind_of_tipo(card.tipo);
    const std::optional<hub_art::MapArt> art =
        ctx.thumbs != nullptr ? hub_art::find_map_art_of_card(*ctx.thumbs, card) : std::nullopt;
    const float inner = width - 8.0f;
    toggle.with_children([&](ChildCommands& c) {
        ui::Node holder;
        holder.width = ui::Val::px(inner);
        holder.height = ui::Val::px(thumb_height);
        holder.flex_shrink = 0.0f;
        c.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
            spawn_map_thumb(h, ctx, art, selected, inner, thumb_height);
            spawn_kind_chip(h, ctx, kind, true);
            if (!art) {
                ui::Node centre;
                centre.position_type = ui::PositionType::Absolute;
                centre.width = ui::Val::percent(100.0f);
                centre.height = ui::Val::percent(100.0f);
                centre.justify_content = ui::JustifyContent::Center;
                centre.align_items = ui::AlignItems::Center;
                h.spawn(centre, ui::Pickable::ignore(), ui::ZIndex{1})
                    .with_children([&](ChildCommands& m) {
                        spawn_hub_icon(m, ctx, kind == 2 ? ICON_BR : ICON_MAP,
                                       with_alpha(kind_colour(kind), 0.6f), 18.0f);
                    });
            }
            if (card.destaque) {
                const std::pair<float, float> dots[] = {{inner - 9.0f, 3.0f},
                                                        {inner - 20.0f, 9.0f},
                                                        {inner - 6.0f, thumb_height - 11.0f}};
                inputs::hub_twinkles(h, dots);
            }
        });
        spawn_hub_text(c, ctx, card.nome, LinearColor::white(), 6.5f, inner);
        spawn_hub_text(c, ctx, "@" + card.autor, palette::muted(), 5.5f, inner);
        ui::Node row = wrapping_row(2.0f);
        c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
            const bool rated = is_rated(card.estrelas_n);
            spawn_star_icon(r, ctx, rated, 7.0f);
            spawn_hub_text(r, ctx, rating_text(ctx.lang, card.estrelas_n, card.estrelas_soma),
                           rated ? palette::amber() : palette::muted(), 6.0f);
            spawn_atlas(r, ctx, PLAYERS_SPRITE, palette::muted(), 7.0f);
            spawn_hub_text(r, ctx, format_count_short(ctx.lang, card.jogadores), palette::muted(),
                           6.0f);
        });
    });
}

void spawn_map_stats_row(ChildCommands& parent, const HubContext& ctx, const api::LevelCard& card,
                         float width) {
    ui::Node row = wrapping_row(3.0f);
    row.width = ui::Val::px(width);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        const bool rated = is_rated(card.estrelas_n);
        spawn_star_icon(r, ctx, rated, 7.0f);
        const std::string rating =
            rated
                ? fmt::format("{} ({})", rating_text(ctx.lang, card.estrelas_n, card.estrelas_soma),
                              card.estrelas_n)
                : std::string(maps(ctx, MapsText::HubNew));
        spawn_hub_text(r, ctx, rating, rated ? palette::amber() : palette::muted(), 6.0f);
        spawn_atlas(r, ctx, PLAYERS_SPRITE, palette::muted(), 7.0f);
        spawn_hub_text(r, ctx,
                       fmt::format("{} {}", format_count_short(ctx.lang, card.jogadores),
                                   maps(ctx, MapsText::PlayersWord)),
                       palette::muted(), 6.0f);
        spawn_kind_chip(r, ctx, kind_of_tipo(card.tipo), false);
        for (const std::string& tag : card.etiquetas)
            spawn_rating_tag_chip(r, ctx, inputs::rating_tag_text(ctx.lang, tag));
    });
}

void spawn_map_header(ChildCommands& parent, const HubContext& ctx, const api::LevelDetail& map,
                      float width) {
    parent.spawn(column(width), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_hub_text(c, ctx, map.card.nome, LinearColor::white(), 11.0f, width);
        spawn_hub_text(c, ctx, "@" + map.card.autor, palette::muted(), 6.5f, width);
        c.spawn(wrapping_row(3.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
            spawn_kind_chip(r, ctx, kind_of_tipo(map.card.tipo), false);
            if (map.card.simetrico)
                spawn_color_caption(r, ctx, maps(ctx, MapsText::Symmetric),
                                    LinearColor::srgb(0.7f, 0.8f, 1.0f));
            if (map.card.destaque)
                spawn_color_caption(r, ctx, maps(ctx, MapsText::Featured), palette::amber());
            if (map.estado == "hidden")
                spawn_color_caption(r, ctx, maps(ctx, MapsText::UnderReview), palette::warning());
        });
    });
}

void spawn_rating_line(ChildCommands& parent, const HubContext& ctx, const api::LevelDetail& map,
                       float width) {
    ui::Node row = wrapping_row(3.0f);
    row.width = ui::Val::px(width);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (const bool lit : rating_stars(map.card.estrelas_n, map.card.estrelas_soma))
            spawn_star_icon(r, ctx, lit, 9.0f);
        spawn_hub_text(
            r, ctx,
            fmt::format("{} ({} {})",
                        rating_text(ctx.lang, map.card.estrelas_n, map.card.estrelas_soma),
                        map.card.estrelas_n, maps(ctx, MapsText::Votes)),
            palette::amber(), 7.0f);
        spawn_atlas(r, ctx, PLAYERS_SPRITE, palette::muted(), 8.0f);
        spawn_hub_text(r, ctx, fmt::format("{}", map.card.jogadores), palette::muted(), 6.5f);
    });
}

void spawn_map_facts(ChildCommands& parent, const HubContext& ctx, const api::LevelDetail& map,
                     float width) {
    const float label_w = std::floor(0.42f * width);
    parent.spawn(column(width), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        for (const InfoRow& row : map_fact_rows(ctx.lang, map.card)) {
            ui::Node line;
            line.flex_direction = ui::FlexDirection::Row;
            c.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
                ui::Node left = column(label_w);
                l.spawn(left, ui::Pickable::ignore()).with_children([&](ChildCommands& a) {
                    spawn_hub_text(a, ctx, row.label, palette::muted(), 6.0f, label_w);
                });
                spawn_hub_text(l, ctx, row.value, palette::light(), 6.0f, width - label_w - 4.0f);
            });
        }
        if (map.baseado_em) {
            const std::string label = fmt::format("{} {} ({})", maps(ctx, MapsText::BasedOn),
                                                  map.baseado_em->nome, map.baseado_em->codigo);
            spawn_hub_button(c, ctx, ICON_COPY, label, ctx.grid.button_h, std::min(width, 200.0f),
                             0, community_act(CC::OpenBasedOn), palette::light());
        }
    });
}

void spawn_map_actions(ChildCommands& parent, const HubContext& ctx, const api::LevelDetail& map,
                       float width) {
    const uint8_t kind = kind_of_tipo(map.card.tipo);
    const bool playable = playable_kind(kind);
    const bool mine = map.sou_autor;
    const bool signed_in = ctx.community != nullptr && ctx.community->signed_in;
    const uint32_t columns = action_columns(width);
    const float cell =
        std::floor((width - static_cast<float>(columns - 1) * 3.0f) / static_cast<float>(columns));
    parent.spawn(column(width), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_primary_button(c, ctx, ICON_PLAY, maps(ctx, MapsText::Play), width,
                             ctx.grid.button_h + 4.0f,
                             playable ? community_act(CC::PlayOpened) : no_action(), 8.5f);
        ui::Node grid = wrapping_row(3.0f);
        grid.width = ui::Val::px(width);
        grid.margin.top = ui::Val::px(3.0f);
        c.spawn(grid, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
            const auto button = [&](uint8_t icon, MapsText text, EditorAction action,
                                    LinearColor colour) {
                spawn_hub_button(g, ctx, icon, maps(ctx, text), ctx.grid.button_h, cell, 0, action,
                                 colour);
            };
            if (ctx.community != nullptr && ctx.community->room_host)
                button(ICON_ROOM, MapsText::UseInRoom, community_act(CC::SendToRoom),
                       LinearColor::white());
            else
                button(ICON_CREATE, MapsText::CreateRoom, community_act(CC::PickForRoom),
                       palette::light());
            button(ICON_SHARE, MapsText::Share, community_act(CC::CopyLink), palette::light());
            const bool may_rate = !signed_in || (map.ja_joguei && !mine);
            button(ICON_STAR, MapsText::Rate,
                   may_rate ? community_act(CC::RateOpened) : no_action(), palette::light());
            button(ICON_REPORT, MapsText::Report, community_act(CC::AskReport), palette::light());
            if (playable && !mine)
                button(ICON_COPY, MapsText::Remix, community_act(CC::CopyToEditor),
                       palette::light());
            if (mine) {
                button(ICON_EDIT, MapsText::Edit, community_act(CC::EditInEditor),
                       palette::light());
                button(ICON_UPDATE, MapsText::Update, community_act(CC::UpdateFromDraft),
                       palette::light());
                button(ICON_DELETE, MapsText::Unpublish, community_act(CC::Unpublish),
                       palette::warning());
            }
        });
        if (playable && !mine && !map.ja_joguei && signed_in)
            spawn_hub_text(c, ctx, maps(ctx, MapsText::OnlyPlayersVote), palette::muted(), 5.5f,
                           width);
        if (!playable)
            spawn_hub_text(c, ctx, maps(ctx, MapsText::KindNotPlayableHere), palette::muted(), 5.5f,
                           width);
        const community::OpenedMap* opened =
            ctx.community != nullptr && ctx.community->opened ? &*ctx.community->opened : nullptr;
        if (opened != nullptr && opened->from_cache != 0)
            spawn_hub_text(c, ctx, maps(ctx, MapsText::OfflineData), palette::muted(), 5.5f, width);
        if (opened != nullptr && opened->notice && !opened->notice->empty())
            spawn_hub_text(c, ctx, *opened->notice, palette::light(), 6.0f, width);
    });
}

std::vector<FeatureLine> map_page_features(texts::Language lang,
                                           const dunavrel_core::CustomMap* map) {
    std::vector<FeatureLine> lines;
    if (map == nullptr) return lines;
    for (const match_screen::FeatureEntry& e : inputs::feature_icons_of(*map)) {
        if (lines.size() == PAGE_FEATURES) break;
        lines.push_back({e.sprite, inputs::feature_name(lang, e.code)});
    }
    return lines;
}

}  // namespace dunavrel_client::editor::hub
