// The Mine Journal: every story of the campaign as one entry, the six around the journal's
// cursor shown, the seen ones in their speaker's colour with a Replay label, the pager and the
// key hints.
#include <algorithm>

#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Ids for inputs::text. TEXT_REPLAY labels both an unlocked row and the confirm-key hint below the
// list, so the two change together.
constexpr uint8_t TEXT_TITLE = 63, TEXT_NOT_YET = 64, TEXT_EMPTY = 65, TEXT_REPLAY = 66;
constexpr uint8_t TEXT_MAP = 82;
// journal_window's offset of 3 is half of this, so change both together or the cursor no longer
// sits near the middle of the list. The pager appears once there are more stories than this.
constexpr uint32_t SHOWN = 6;

LinearColor grey() {
    return LinearColor::srgb(0.768627f, 0.729412f, 0.823529f, 1.0f);
}

// The portrait id of a story's first frame, if it has one.
std::string_view first_portrait(const core::Story& story) {
    // The emptiness test has to come first, because front() on an empty vector is undefined. An
    // empty view stands both for a story without frames and for a first frame without a portrait.
    // Nothing is copied, so the campaign map must outlive the result.
    if (story.quadro.empty() || !story.quadro.front().retrato) return {};
    return *story.quadro.front().retrato;
}

// What one row needs to draw itself, filled by build_mine_journal_page. The title is an owned
// string because it may be built on the spot, while the portrait is a view into the map's data and
// must not be kept beyond the build.
struct Entry {
    uint32_t index;
    bool unlocked;
    bool selected;
    // Used for the portrait's border and the Replay label, both drawn for unlocked entries alone.
    // A locked entry keeps the grey it started with.
    LinearColor colour;
    std::string title;
    std::string_view portrait;
};

// Draws one row from left to right: portrait or lock picture, title, and the Replay label if the
// story is unlocked. Locked rows are buttons as well, and the press hands replay_journal_story the
// index without the unlocked state.
void spawn_entry(ChildCommands& list, const ScreenContext& ctx, const Entry& e, float width) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(28);
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(7);
    node.padding = ui::UiRect{ui::Val::px(7), ui::Val::px(7), ui::Val::px(3), ui::Val::px(3)};
    node.flex_shrink = 0.0f;
    // The press runs long after this build, when e and ctx are gone, so the action captures a copy
    // of the index and nothing by reference. It moves the cursor to the pressed row before the
    // replay starts.
    const uint32_t k = e.index;
    spawn_button(list, node, [k](engine::World& w) {
        w.resource_mut<MenuView>()->row = k;
        replay_journal_story(w, k);
    }).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, e.selected ? sprites::CARD_LIT : sprites::CARD, 6.0f,
                         LinearColor::white());
        // The lookup is skipped for a locked entry even though its portrait id is filled in, so
        // the row does not give away who speaks in an unseen story.
        const auto frames = e.unlocked ? race_portrait_frames(e.portrait) : std::nullopt;
        if (frames) {
            ui::Node box;
            // The 20 px box less 1 px of border and 1 px of padding on each side leaves exactly
            // the 16 px of the picture inside.
            box.width = ui::Val::px(20);
            box.height = ui::Val::px(20);
            box.padding = ui::UiRect::all(ui::Val::px(1));
            box.border = ui::UiRect::all(ui::Val::px(1));
            box.justify_content = ui::JustifyContent::Center;
            box.align_items = ui::AlignItems::Center;
            box.flex_shrink = 0.0f;
            b.spawn(box, ui::BorderColor::all(e.colour),
                    ui::BackgroundColor{LinearColor::srgb(0.06f, 0.08f, 0.14f, 0.95f)},
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& p) {
                    spawn_picture(p, ctx, frames->first, 16, 16, LinearColor::white());
                });
        } else {
            ui::Node lock;
            lock.width = ui::Val::px(12);
            lock.height = ui::Val::px(12);
            // With 4 px on the left and right the 12 px lock takes up 20 px, as wide as the
            // portrait box, so titles start at the same place in both kinds of row.
            lock.margin = ui::UiRect{ui::Val::px(4), ui::Val::px(4), {}, {}};
            lock.flex_shrink = 0.0f;
            spawn_picture(b, ctx, sprites::LOCK, 12, 12,
                          LinearColor::srgb(0.7f, 0.68f, 0.78f, 0.7f))
                .insert(lock);
        }
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.flex_grow = 1.0f;
        // A flex item does not normally shrink below the width of its content. The zero minimum
        // lets a long title give way instead of pushing the Replay label out of the row.
        column.min_width = ui::Val::px(0);
        b.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            // Locked is tested before selected, so a locked row under the cursor gets the lit card
            // but keeps its grey title.
            const LinearColor colour = !e.unlocked  ? grey()
                                       : e.selected ? gold()
                                                    : LinearColor::white();
            spawn_label(c, ctx, e.title, colour, 8.0f);
        });
        if (e.unlocked)
            spawn_label(b, ctx, std::string(inputs::text(ctx.language, TEXT_REPLAY)), e.colour,
                        7.0f);
    });
}

// The active flag changes the looks alone: sprite and arrow tint. The action stays attached at
// either end of the list, so a press there still runs it.
void spawn_pager_button(ChildCommands& row, const ScreenContext& ctx, bool active, float degrees,
                        Action action) {
    ui::Node node;
    node.width = ui::Val::px(28);
    node.height = ui::Val::px(ctx.touch ? 22.0f : 15.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    spawn_button(row, node, std::move(action)).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, active ? sprites::BUTTON : sprites::BUTTON_OFF, 4.0f,
                         LinearColor::white());
        auto arrow = spawn_picture(b, ctx, sprites::ARROW, 7, 7, active ? gold() : grey());
        ui::UiTransform turn;
        // The rotation is in radians: 180 becomes about 3.14159 and turns the arrow round, while 0
        // leaves it as drawn, so one sprite serves both directions.
        turn.rotation = degrees * 3.14159265f / 180.0f;
        arrow.insert(turn);
    });
}

}  // namespace

// Keeps three entries above the cursor where it can and stops at both ends. With 10 stories, focus
// 5 gives entries 2 to 7 (end 8, exclusive), and focus 9 gives first = min(6, 4) = 4 and end 10. A
// focus past the end falls on the last story, and an empty journal gives zero for all three
// values.
JournalWindow journal_window(uint32_t focus, uint32_t count) {
    JournalWindow w;
    w.selected = std::min(focus, count == 0 ? 0u : count - 1);
    // All of this is unsigned. The test against SHOWN keeps count - SHOWN from wrapping round, and
    // the test against 3 does the same for selected - 3.
    w.first = count <= SHOWN ? 0 : std::min(w.selected < 3 ? 0u : w.selected - 3, count - SHOWN);
    w.end = std::min(w.first + SHOWN, count);
    return w;
}

void build_mine_journal_page(ChildCommands& root, const ScreenContext& ctx) {
    const uint8_t lang = ctx.language;
    spawn_campaign_top_bar(root, ctx, inputs::text(lang, TEXT_TITLE),
                           [](engine::World& w) { leave_mine_journal(w); });
    const core::MineMap* map = inputs::campaign_map();
    const std::optional<core::CampaignRun> run = campaign::active_campaign_run(*ctx.session);
    // The top bar is already spawned by now, so a page without a map or an active run still offers
    // the way back.
    if (map == nullptr || !run) return;
    const auto count = static_cast<uint32_t>(map->historia.size());
    // The counter, the rows and the Replay hint all ask this one test, so they cannot disagree
    // about a story. With story_all set, every story counts as unlocked whatever the run has seen.
    const auto unlocked = [&](const core::Story& s) {
        return run->story_seen.contains(s.id) || ctx.story_all;
    };
    const auto discovered =
        static_cast<uint32_t>(std::count_if(map->historia.begin(), map->historia.end(), unlocked));
    // The clamped cursor is used for drawing and is not written back to the view, so the code
    // below must read window.selected rather than the view's row.
    const JournalWindow window = journal_window(ctx.view->row, count);
    const bool gold_earned = campaign::campaign_gold_ending_earned(*ctx.session);

    ui::Node counter;
    counter.position_type = ui::PositionType::Absolute;
    counter.right = ui::Val::px(10);
    counter.top = ui::Val::px(8);
    root.spawn(counter, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_label(c, ctx, fmt::format("{}/{}", discovered, count), gold(), 9.0f);
    });

    ui::Node list;
    list.margin.top = ui::Val::px(34);
    list.flex_direction = ui::FlexDirection::Column;
    list.align_items = ui::AlignItems::Center;
    list.row_gap = ui::Val::px(4);
    // Leaves 12 px free on each side up to a limit: a 300 px screen gives rows of 276 px, and from
    // 344 px upwards they stay at 320.
    const float width = std::min(ctx.width - 24.0f, 320.0f);
    root.spawn(list, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
        if (discovered == 0)
            spawn_label(l, ctx, std::string(inputs::text(lang, TEXT_EMPTY)), grey(), 7.5f);
        for (uint32_t k = window.first; k < window.end; ++k) {
            const core::Story& story = map->historia[k];
            // Each entry starts out as a locked one, with grey colour and no title, and the
            // branches below fill in the rest.
            Entry e{k, unlocked(story), k == window.selected, grey(), {}, first_portrait(story)};
            if (e.unlocked) {
                e.colour = race_colour(race_of_character_id(e.portrait));
                e.title = texts::journal_story_title(static_cast<texts::Language>(lang), story.id,
                                                     gold_earned);
            } else {
                e.title = inputs::text(lang, TEXT_NOT_YET);
            }
            spawn_entry(l, ctx, e, width);
        }
        // This return leaves the lambda alone, so a short journal goes without the pager but still
        // gets its key hints.
        if (count <= SHOWN) return;
        ui::Node pager;
        pager.margin.top = ui::Val::px(2);
        pager.align_items = ui::AlignItems::Center;
        pager.column_gap = ui::Val::px(8);
        l.spawn(pager, ui::Pickable::ignore()).with_children([&](ChildCommands& p) {
            spawn_pager_button(p, ctx, window.first > 0, 0,
                               [](engine::World& w) { journal_cursor_back(w); });
            // The cursor's position, counted from one for the reader. The counter in the corner
            // has the same form but gives the number of unlocked stories.
            spawn_label(p, ctx, fmt::format("{}/{}", window.selected + 1, count), grey(), 7.0f);
            spawn_pager_button(p, ctx, window.end < count, 180,
                               [count](engine::World& w) { journal_cursor_forward(w, count); });
        });
    });

    std::vector<KeyHintEntry> hints = {
        arrow_hint(0, 180, texts::journal_choose_word(static_cast<texts::Language>(lang)))};
    // The bounds test matters for an empty journal, where selected is 0 and there is no story 0 to
    // read. A locked story under the cursor gets no Replay hint.
    if (window.selected < count && unlocked(map->historia[window.selected]))
        hints.push_back(key_hint(ctx.confirm_key, inputs::text(lang, TEXT_REPLAY)));
    hints.push_back(key_hint(ctx.back_key, inputs::text(lang, TEXT_MAP)));
    spawn_key_hints(root, ctx, hints);
}

}  // namespace dunavrel_client::campaign_menu
