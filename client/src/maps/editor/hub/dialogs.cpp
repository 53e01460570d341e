// The hub's dialogs: the play card of a community Challenge, the confirmations of deleting a
// draft and of unpublishing a map, the report dialog and the rating dialog. They only show the
// state; their buttons carry the actions that change it.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::hub {
namespace {

// Builds the hub's overlays as UI nodes from a read-only HubContext. spawn_hub_dialogs picks the
// overlays from the editor's modal and tab and from the community state, then calls the matching
// builder, which lays out its panel and attaches actions to the buttons. Pressing a button changes
// nothing here; the next build shows the new state. hub_modal_open repeats the conditions of
// spawn_hub_dialogs for the overlays on a backdrop, so a change to one set of conditions needs the
// same change in the other.
constexpr uint64_t FRAME_CARD = 136;
constexpr float TITLE_TEXT = 9.0f;
constexpr float NAME_TEXT = 7.5f;
constexpr float BODY_TEXT = 6.0f;
constexpr float CARD_TITLE_TEXT = 8.0f;
// The position in this list is the number that CC::Report carries, so a new order would give the
// same button another meaning.
constexpr std::array<MapsText, 4> REASONS = {MapsText::ReasonOffensive, MapsText::ReasonBroken,
                                             MapsText::ReasonCopy, MapsText::ReasonSpam};
// The position, 0 to 2, is both the value compared with the card's difficulty and the one sent
// when a chip is pressed. The filter panel's difficulties count from 1 instead.
constexpr std::array<MapsText, 3> CHALLENGE_LEVELS = {MapsText::RateEasy, MapsText::ChallengeNormal,
                                                      MapsText::RateHard};

// The opened map's name; empty until its record has arrived.
std::string opened_name(const HubContext& ctx) {
    // The opened map and its detail are separate optionals, tested in this order, because a map
    // can be open while its detail is still absent.
    const auto& opened = community_of(ctx).opened;
    return opened && opened->detail ? opened->detail->card.nome : std::string();
}

// Takes 10 off the window's width, so a centred panel keeps 5 free on each side, and rounds down
// to a whole unit. With `most` at 220, a window 200 wide gives 190 and one 400 wide gives 220.
float dialog_width(const HubContext& ctx, float most) {
    return std::floor(std::min(most, ctx.grid.window_w - 10.0f));
}

// A confirmation's own button: 0.8 of the panel's inside, centred.
void spawn_dialog_button(ChildCommands& panel, const HubContext& ctx, uint8_t icon,
                         std::string_view label, float inner, uint8_t style,
                         const EditorAction& action, LinearColor colour) {
    // The button has a fixed width, so a row around it does the centring. For an inside width of
    // 202 the button is floor(161.6) = 161 wide.
    ui::Node line;
    line.flex_direction = ui::FlexDirection::Row;
    line.justify_content = ui::JustifyContent::Center;
    panel.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
        spawn_hub_button(l, ctx, icon, label, ctx.grid.button_h, std::floor(0.8f * inner), style,
                         action, colour);
    });
}

// Uses the same modal_spacing as the panel, so texts wrapped at this width end at the panel's
// padding. A panel 220 wide has 202 inside, or 208 in a low window where the padding falls from 9
// to 6.
float inner_of(const HubContext& ctx, float width) {
    return width - 2.0f * modal_spacing(ctx.grid).padding;
}

// The title, the map's or draft's name and the question of a confirmation.
void spawn_dialog_words(ChildCommands& panel, const HubContext& ctx, std::string_view name,
                        std::string_view body, float inner) {
    // The caller spawns the title first; only the name and the body text are added here, both
    // wrapped at the panel's inside width.
    spawn_hub_text(panel, ctx, name, palette::light(), NAME_TEXT, inner);
    spawn_hub_text(panel, ctx, body, palette::muted(), BODY_TEXT, inner);
}

// Two rows of single-choice chips, people and difficulty. Which chip is lit comes from the card
// alone, so a press shows only once the action has changed the card and the hub is built again.
void spawn_challenge_chips(ChildCommands& body, const HubContext& ctx, float height,
                           const community::ChallengePlayCard& card) {
    ui::Node row;
    row.flex_direction = ui::FlexDirection::Row;
    row.flex_wrap = ui::FlexWrap::Wrap;
    row.column_gap = ui::Val::px(3.0f);
    row.row_gap = ui::Val::px(3.0f);
    spawn_hub_text(body, ctx, maps(ctx, MapsText::PeopleSameDevice), palette::light(), 6.0f);
    body.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        // The count itself, 1 to 4, is sent as the action's third argument and compared with the
        // card, with no shift by one.
        for (uint8_t people = 1; people <= 4; ++people) {
            ui_kit::LabelChip chip;
            chip.text = std::to_string(people);
            chip.size = 7.0f;
            chip.height = height;
            chip.selected = card.players == people;
            auto node = inputs::hub_label_chip(r, ctx.grid.touch, ctx.assets, chip);
            attach_hub_action(node, community_act(CC::SetChallengePlayers, 0, people));
        }
    });
    spawn_hub_text(body, ctx, maps(ctx, MapsText::ChallengeDifficulty), palette::light(), 6.0f);
    body.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (uint8_t level = 0; level < CHALLENGE_LEVELS.size(); ++level) {
            ui_kit::LabelChip chip;
            chip.text = std::string(maps(ctx, CHALLENGE_LEVELS[level]));
            chip.size = 6.5f;
            chip.height = height;
            chip.selected = card.difficulty == level;
            auto node = inputs::hub_label_chip(r, ctx.grid.touch, ctx.assets, chip);
            attach_hub_action(node, community_act(CC::SetChallengeDifficulty, 0, level));
        }
    });
}

}  // namespace

// The result points into the editor's modal, so it holds only while the modal keeps this dialog.
// It is null without an editor and while the modal holds something else.
const community::ChallengePlayCard* shown_challenge_card(const HubContext& ctx) {
    if (ctx.editor == nullptr) return nullptr;
    return std::get_if<dialog::ChallengePlay>(&ctx.editor->modal);
}

Rect challenge_card_rect(const HubContext& ctx) {
    const float w = ctx.grid.window_w;
    const float h = ctx.grid.window_h;
    Rect r;
    // In portrait the sheet starts 34% down, but at least 30 under the top bar: 800 high gives
    // 272, while 150 high gives 58 under a bar of 28 instead of 51.
    if (ctx.portrait) {
        r = {3.0f, std::max(0.34f * h, ctx.top_bar + 30.0f), w - 3.0f, h - 3.0f};
    } else {
        // A window 300 wide would give 138 and is raised to 180, 400 gives 184, and 600 would give
        // 276 and is cut to 230.
        const float width = std::min(std::max(0.46f * w, 180.0f), 230.0f);
        r = {w - 3.0f - width, ctx.top_bar + 3.0f, w - 3.0f, h - 3.0f};
    }
    // In a tiny window the edges can cross: a portrait one 50 high has its top at 58 and its
    // bottom at 47. Swapping them keeps width and height from going negative for the sizes derived
    // below.
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.left > r.right) std::swap(r.left, r.right);
    return r;
}

// Unlike the confirmations, this card stands on no backdrop, so it sets its own z-index and
// navigation scope. Inside are a fixed header and a body that scrolls.
void spawn_challenge_card(ChildCommands& root, const HubContext& ctx,
                          const community::ChallengePlayCard& card) {
    const Rect rect = challenge_card_rect(ctx);
    // The 8 is the panel's padding of 4 on both sides.
    const float inner = rect.width() - 8.0f;
    // The header is the square close button plus 4. A control height of 26 gives a button of 26, a
    // header of 30 and chips of 24; one of 18 is raised to 20, 24 and 20.
    const float header = std::max(ctx.control_h, 20.0f) + 4.0f;
    const float side = std::max(ctx.control_h, 20.0f);
    const float chip_h = std::max(ctx.control_h, 22.0f) - 2.0f;
    ui::Node node = absolute(rect);
    node.flex_direction = ui::FlexDirection::Column;
    node.padding = ui::UiRect::all(ui::Val::px(4.0f));
    node.row_gap = ui::Val::px(3.0f);
    auto panel = root.spawn(node, ui::BackgroundColor{LinearColor::srgb(0.11f, 0.09f, 0.17f)},
                            ui::ZIndex{10}, hub_nav::NavScope{});
    panel.with_children([&](ChildCommands& p) {
        assets::AtlasIconNode frame =
            inputs::atlas_icon_node(ctx.assets, FRAME_CARD, LinearColor::white(), 6.0f);
        p.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
        ui::Node top;
        top.height = ui::Val::px(header);
        top.flex_direction = ui::FlexDirection::Row;
        top.align_items = ui::AlignItems::Center;
        top.justify_content = ui::JustifyContent::SpaceBetween;
        // Keeps the header, and the close button in it, at full height when the card is short; the
        // body gives way instead.
        top.flex_shrink = 0.0f;
        p.spawn(top, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_hub_text(t, ctx, maps(ctx, MapsText::PlayTheChallenge), palette::amber(),
                           CARD_TITLE_TEXT);
            spawn_hub_button(t, ctx, ICON_CLOSE, "", side, side, 0, act(ActionCode::CloseDialog),
                             palette::light());
        });
        ui::Node body;
        // What is left after the padding (8), the header and the one row gap (3), never below
        // zero. A card 266 high with a header of 30 leaves 225. The set height is what makes
        // longer content overflow and scroll.
        body.height = ui::Val::px(std::max(rect.height() - 8.0f - header - 3.0f, 0.0f));
        body.flex_direction = ui::FlexDirection::Column;
        body.row_gap = ui::Val::px(3.0f);
        body.overflow = ui::Overflow::scroll_y();
        p.spawn(body, ui::ScrollPosition{}, ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                spawn_challenge_chips(b, ctx, chip_h, card);
                spawn_hub_text(b, ctx, maps(ctx, MapsText::ChallengeDefaults), palette::muted(),
                               5.5f, inner);
                spawn_hub_button(b, ctx, ICON_PLAY, maps(ctx, MapsText::Play), chip_h + 4.0f, inner,
                                 2, community_act(CC::PlayChallenge), LinearColor::white());
            });
    });
}

void spawn_delete_confirmation(ChildCommands& root, const HubContext& ctx, uint64_t draft) {
    std::string name;
    // The name is looked up only for display. The delete action carries the id, so it stays the
    // same when no draft matches and the name is empty.
    if (ctx.drafts != nullptr)
        for (const Draft& d : ctx.drafts->list)
            if (d.id == draft) name = d.name;
    const float width = dialog_width(ctx, 220.0f);
    const float inner = inner_of(ctx, width);
    spawn_modal_panel(root, ctx, width).with_children([&](ChildCommands& p) {
        spawn_hub_text(p, ctx, maps(ctx, MapsText::DeleteDraftQuestion), LinearColor::white(),
                       TITLE_TEXT, inner);
        spawn_dialog_words(p, ctx, name, maps(ctx, MapsText::DeleteDraftWarning), inner);
        spawn_dialog_button(p, ctx, ICON_DELETE, maps(ctx, MapsText::DeleteDraft), inner, 1,
                            act(ActionCode::DeleteDraft, 0, draft), LinearColor::white());
        spawn_dialog_button(p, ctx, 255, maps(ctx, MapsText::Cancel), inner, 0,
                            act(ActionCode::CancelDeleteDraft), palette::light());
    });
}

// No map id is passed with the action, unlike the draft's deletion. The name shown comes from the
// opened map, and is empty while its detail is absent.
void spawn_unpublish_confirmation(ChildCommands& root, const HubContext& ctx) {
    const float width = dialog_width(ctx, 230.0f);
    const float inner = inner_of(ctx, width);
    spawn_modal_panel(root, ctx, width).with_children([&](ChildCommands& p) {
        spawn_hub_text(p, ctx, maps(ctx, MapsText::Unpublish), LinearColor::white(), TITLE_TEXT,
                       inner);
        spawn_dialog_words(p, ctx, opened_name(ctx), maps(ctx, MapsText::ReallyUnpublish), inner);
        spawn_dialog_button(p, ctx, ICON_DELETE, maps(ctx, MapsText::Unpublish), inner, 1,
                            community_act(CC::Unpublish), LinearColor::white());
        // The report dialog cancels with this same command, since both dialogs are values of the
        // opened map's one `confirm` field.
        spawn_dialog_button(p, ctx, 255, maps(ctx, MapsText::Cancel), inner, 0,
                            community_act(CC::CancelConfirm), palette::light());
    });
}

void spawn_report_dialog(ChildCommands& root, const HubContext& ctx) {
    const float width = dialog_width(ctx, 230.0f);
    const float inner = inner_of(ctx, width);
    spawn_modal_panel(root, ctx, width).with_children([&](ChildCommands& p) {
        ui::Node title;
        title.flex_direction = ui::FlexDirection::Row;
        title.align_items = ui::AlignItems::Center;
        title.column_gap = ui::Val::px(3.0f);
        p.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_hub_icon(t, ctx, ICON_REPORT, palette::amber(), TITLE_TEXT);
            spawn_hub_text(t, ctx, maps(ctx, MapsText::Report), LinearColor::white(), TITLE_TEXT);
        });
        spawn_dialog_words(p, ctx, opened_name(ctx), maps(ctx, MapsText::WhyReport), inner);
        // One button for each reason, sending its index (0 to 3) as the action's second argument.
        // A press on a reason sends the report command directly, with no further confirmation in
        // this dialog.
        for (uint64_t reason = 0; reason < REASONS.size(); ++reason)
            spawn_dialog_button(p, ctx, 255, maps(ctx, REASONS[reason]), inner, 0,
                                community_act(CC::Report, reason), palette::light());
        spawn_dialog_button(p, ctx, 255, maps(ctx, MapsText::Cancel), inner, 0,
                            community_act(CC::CancelConfirm), palette::light());
    });
}

// inputs::hub_rating_dialog builds the content, so this uses the bare backdrop instead of
// spawn_modal_panel, and therefore has to add the navigation scope itself.
void spawn_rating_dialog(ChildCommands& root, const HubContext& ctx,
                         const rate::RateQuestion& question) {
    const float width = dialog_width(ctx, 250.0f);
    spawn_hub_backdrop(root, ctx).with_children([&](ChildCommands& b) {
        b.spawn(ui::Node{}, hub_nav::NavScope{}).with_children([&](ChildCommands& scope) {
            inputs::hub_rating_dialog(scope, ctx.grid.touch, ctx.assets, ctx.icons, ctx.lang,
                                      !ctx.grid.touch, width, question);
        });
    });
}

void spawn_hub_dialogs(ChildCommands& root, const HubContext& ctx) {
    const community::CommunityState& state = community_of(ctx);
    // Tab 0 is Explore and tab 1 is My maps. Without an editor the fallback of 1 shows neither
    // tab's overlay, because the delete confirmation also needs an editor.
    const uint8_t tab = ctx.editor != nullptr ? ctx.editor->hub_tab : 1;
    if (const community::ChallengePlayCard* card = shown_challenge_card(ctx))
        spawn_challenge_card(root, ctx, *card);
    // An opened map hides the overlays of the tabs, even while `filters_open` or `confirm_delete`
    // is still set; they show again once the map is closed.
    if (!state.opened && tab == 0 && state.filters_open) spawn_filter_panel(root, ctx);
    if (!state.opened && tab == 1 && ctx.editor != nullptr && ctx.editor->confirm_delete)
        spawn_delete_confirmation(root, ctx, *ctx.editor->confirm_delete);
    // From here on a map is open. Report and unpublish exclude each other, being values of one
    // field, but the rating prompt is separate and is spawned after either of them.
    if (!state.opened) return;
    if (state.opened->confirm == community::CONFIRM_REPORT) spawn_report_dialog(root, ctx);
    if (state.opened->confirm == community::CONFIRM_UNPUBLISH)
        spawn_unpublish_confirmation(root, ctx);
    if (state.rate_prompt) spawn_rating_dialog(root, ctx, *state.rate_prompt);
}

// Leaves out the Challenge card, which has no backdrop. With a map open only its confirmation and
// the rating prompt count, so a filter panel left open under the map's page does not make this
// true.
bool hub_modal_open(const HubContext& ctx) {
    const community::CommunityState& state = community_of(ctx);
    const uint8_t tab = ctx.editor != nullptr ? ctx.editor->hub_tab : 1;
    if (state.opened)
        return state.opened->confirm != community::CONFIRM_NONE || state.rate_prompt.has_value();
    return (tab == 0 && state.filters_open) ||
           (tab == 1 && ctx.editor != nullptr && ctx.editor->confirm_delete.has_value());
}

}  // namespace dunavrel_client::editor::hub
