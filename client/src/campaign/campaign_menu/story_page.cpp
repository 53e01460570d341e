// The story page: one frame of the open story over its picture, with the boss badge, the
// dialogue box (portrait, name tag, typed text), Skip, the progress dots and Continue; and the
// speakers' portraits by character id.
#include <algorithm>
#include <array>
#include <cmath>

#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "client/src/campaign/campaign_menu/story_pages.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "engine/src/text/case_mapping.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// The badge's panel and the dialogue box's frame.
constexpr uint64_t BADGE_PANEL = assets::UI_FRAMES[1];            // 137
constexpr uint64_t DIALOGUE_FRAME = assets::HOME_CARD_FRAMES[0];  // 10607

struct Speaker {
    std::string_view id;
    uint8_t race;
    bool talking_first;  // the "-1" ids swap the two frames
};
// Ids are matched whole, so each "-1" variant needs its own row. The race picks the colour and the
// side of the dialogue, and above 0 it also indexes the crew sprites in race_portrait_frames, so a
// new race needs a sprite pair there.
constexpr std::array<Speaker, 10> SPEAKERS = {{
    {"humano", 0, false},
    {"humano-1", 0, true},
    {"capataz", 0, false},
    {"capataz-1", 0, true},
    {"goblin", 1, false},
    {"goblin-1", 1, true},
    {"anao", 2, false},
    {"anao-1", 2, true},
    {"esqueleto", 3, false},
    {"esqueleto-1", 3, true},
}};

// The result points into the constant table, so it stays valid for the whole program; null means
// the id has no row.
const Speaker* speaker(std::string_view id) {
    const auto* s = std::find_if(SPEAKERS.begin(), SPEAKERS.end(),
                                 [&](const Speaker& x) { return x.id == id; });
    return s != SPEAKERS.end() ? s : nullptr;
}

// The position here is the index into STORY_PICTURES: "ramais-0" is entry 2 and takes picture 2.
// Reordering the names without the sprites shows the wrong pictures.
constexpr std::array<std::string_view, 11> PICTURES = {
    "prologo-0", "prologo-1", "ramais-0",     "ramais-1",     "coracao-0",    "ouro-0",
    "ouro-1",    "ouro-2",    "verdadeiro-0", "verdadeiro-1", "verdadeiro-2",
};
// Catches a name or sprite added on one side alone, but not a change of order.
static_assert(PICTURES.size() == assets::STORY_PICTURES.count);

// Codes other than 0 and 1 all fall through to `es`.
const std::string& in_language(uint8_t lang, const core::Names& names) {
    return lang == 0 ? names.pt : lang == 1 ? names.en : names.es;
}

float story_sized(const ScreenContext& ctx, float base, float touch) {
    return ctx.touch ? touch : base;
}

ui::TextShadow page_shadow() {
    return {LinearColor::srgb(0.05f, 0.04f, 0.1f, 0.92f), {0.0f, 1.1f}};
}

// Returns a text number for inputs::text. With three frames, cursor 0 and 1 give 59; on cursor 2
// the follow-up decides: 16 for StartNode, 59 for Credits, 60 for Close and Journal. Adding 1 to
// the cursor, rather than taking 1 from the size, keeps an empty list from wrapping the unsigned
// count.
uint8_t continue_label(const StoryView& story) {
    if (story.cursor + 1 < story.frames.size()) return 59;
    switch (story.follow_up.kind) {
        case StoryFollowUp::StartNode:
            return 16;
        case StoryFollowUp::Credits:
            return 59;
        case StoryFollowUp::Close:
        case StoryFollowUp::Journal:
            break;
    }
    return 60;
}

// Sets the layout only; callers pass Pickable::ignore() themselves when they spawn it.
ui::Node ignored_row(float gap) {
    ui::Node n;
    n.column_gap = ui::Val::px(gap);
    n.align_items = ui::AlignItems::Center;
    return n;
}

// Spawns nothing when the frame has no portrait or its id is not in the table, and the text column
// then takes the freed width.
void spawn_story_portrait(ChildCommands& parent, const ScreenContext& ctx,
                          const std::optional<std::string>& retrato, const LinearColor& colour) {
    if (!retrato) return;
    const auto frames = race_portrait_frames(*retrato);
    if (!frames) return;
    ui::Node box;
    box.width = ui::Val::px(42);
    box.height = ui::Val::px(42);
    box.padding = ui::UiRect::all(ui::Val::px(3));
    box.border = ui::UiRect::all(ui::Val::px(1.5f));
    box.justify_content = ui::JustifyContent::Center;
    box.align_items = ui::AlignItems::Center;
    box.flex_shrink = 0.0f;
    parent
        .spawn(box, ui::BorderColor::all(colour),
               ui::BackgroundColor{LinearColor::srgb(0.06f, 0.08f, 0.14f, 0.96f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            // Starts on the first sprite and carries both, so the animation can swap them without
            // another lookup. For "goblin-1" the first is the talking one. The transform is there
            // from the start for the scaling.
            spawn_picture(inside, ctx, frames->first, 36, 36, LinearColor::white())
                .insert(StoryPortrait{frames->first, frames->second})
                .insert(ui::UiTransform{});
        });
}

// Leaves the picture bare when the frame names no boss or one that is not in BOSS_KIND_IDS. The
// position in that list also picks the portrait, so the two orders have to agree.
void spawn_badge(ChildCommands& frame, const ScreenContext& ctx, const core::Frame& f) {
    if (!f.chefe) return;
    const auto* boss =
        std::find(core::data::BOSS_KIND_IDS.begin(), core::data::BOSS_KIND_IDS.end(), *f.chefe);
    if (boss == core::data::BOSS_KIND_IDS.end()) return;
    const auto index = static_cast<uint8_t>(boss - core::data::BOSS_KIND_IDS.begin());
    // Without a session nothing counts as earned, and the name is asked for unrevealed.
    const bool reveal =
        ctx.session != nullptr && campaign::campaign_gold_ending_earned(*ctx.session);
    const std::string name = inputs::boss_level_name(ctx.language, *f.chefe, reveal);
    ui::Node badge;
    // Taken out of the flow and pinned to the picture frame's lower right corner, so it does not
    // push the picture aside.
    badge.position_type = ui::PositionType::Absolute;
    badge.right = ui::Val::px(4);
    badge.bottom = ui::Val::px(4);
    badge.flex_direction = ui::FlexDirection::Column;
    badge.align_items = ui::AlignItems::Center;
    badge.padding = ui::UiRect{ui::Val::px(4), ui::Val::px(4), ui::Val::px(3), ui::Val::px(3)};
    badge.row_gap = ui::Val::px(1);
    frame.spawn(badge, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, BADGE_PANEL, 4.0f, LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.9f));
        spawn_picture(b, ctx, inputs::boss_portrait(index), 32, 32, LinearColor::white());
        spawn_label(b, ctx, name, gold(), 6.0f);
    });
}

// The current page's dot is wider and takes the speaker's colour; pages before and after it get
// two fixed colours. The cursor counts from 0, so cursor 1 of three frames reads " 2/3".
void spawn_dots(ChildCommands& row, const ScreenContext& ctx, const StoryView& story,
                const LinearColor& colour) {
    row.spawn(ignored_row(3), ui::Pickable::ignore()).with_children([&](ChildCommands& dots) {
        for (std::size_t i = 0; i < story.frames.size(); ++i) {
            ui::Node dot;
            dot.width = ui::Val::px(i == story.cursor ? 10.0f : 4.5f);
            dot.height = ui::Val::px(4.5f);
            const LinearColor c = i == story.cursor ? colour
                                  : i < story.cursor
                                      ? LinearColor::srgb(0.95f, 0.85f, 0.55f, 0.65f)
                                      : LinearColor::srgb(0.45f, 0.42f, 0.56f, 0.55f);
            dots.spawn(dot, ui::BackgroundColor{c}, ui::Pickable::ignore());
        }
        spawn_label(dots, ctx, fmt::format(" {}/{}", story.cursor + 1, story.frames.size()),
                    muted(), 7.0f);
    });
}

void spawn_story_button(ChildCommands& row, const ScreenContext& ctx, uint64_t sprite,
                        std::string label, StoryKey key) {
    ui::Node node;
    node.width = ui::Val::px(66);
    node.height = ui::Val::px(story_sized(ctx, 20, 26));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // The key is captured by value because the click comes long after this function has returned.
    spawn_button(row, node, [key](engine::World& w) {
        inputs::story_command(w, key);
    }).with_children([&](ChildCommands& b) {
        spawn_background(b, ctx, sprite, 4.0f, LinearColor::white());
        spawn_label(b, ctx, std::move(label), LinearColor::white(), 9.0f);
    });
}

// Expects the view's story to be set, which build_story_page has checked. The text comes in with
// its sample counts already filled in, and `left` decides both the portrait's side and the text
// column's alignment.
void spawn_dialogue(ChildCommands& root, const ScreenContext& ctx, const core::Frame& f,
                    const std::string& text, bool left, float width) {
    const StoryView& story = *ctx.view->story;
    // A frame without a portrait gets the 255 race, and race_colour is asked for that value's
    // colour too.
    const uint8_t race = f.retrato ? race_of_character_id(*f.retrato) : NO_SPEAKER_RACE;
    const LinearColor colour = race_colour(race);
    ui::Node box;
    box.width = ui::Val::px(width);
    box.min_height = ui::Val::px(62);
    box.margin.top = ui::Val::px(4);
    box.padding = ui::UiRect{ui::Val::px(8), ui::Val::px(8), ui::Val::px(7), ui::Val::px(7)};
    box.align_items = ui::AlignItems::Center;
    box.column_gap = ui::Val::px(9);
    box.flex_shrink = 0.0f;
    root.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& d) {
        spawn_background(d, ctx, DIALOGUE_FRAME, 6.0f, colour);
        // The box is a row, so spawn order decides the side: the portrait goes in before the text
        // column for a left speaker and after it for a right one. Just one of the two calls runs.
        if (left) spawn_story_portrait(d, ctx, f.retrato, colour);
        ui::Node column;
        // Growing from a zero basis gives the column all the width the portrait leaves, whatever
        // the text's length, so the box does not shift sideways while the text is typed.
        column.flex_grow = 1.0f;
        column.flex_basis = ui::Val::px(0);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(3);
        column.align_items = left ? ui::AlignItems::Start : ui::AlignItems::End;
        d.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            // The name tag hangs on `quem` alone, so a frame may have a name without a portrait or
            // the reverse.
            if (f.quem) {
                ui::Node tag;
                tag.padding =
                    ui::UiRect{ui::Val::px(6), ui::Val::px(6), ui::Val::px(1), ui::Val::px(1)};
                tag.border = ui::UiRect::all(ui::Val::px(1));
                col.spawn(tag, ui::BorderColor::all(colour),
                          ui::BackgroundColor{LinearColor::srgb(0.05f, 0.07f, 0.13f, 0.92f)},
                          ui::Pickable::ignore())
                    .with_children([&](ChildCommands& t) {
                        ui::Text name = ui_kit::line_text(in_language(ctx.language, *f.quem),
                                                          colour, story_sized(ctx, 8.5f, 10.0f));
                        name.shadow = ui::TextShadow{LinearColor::srgb(0.04f, 0.03f, 0.09f, 0.95f),
                                                     {0, 1.4f}};
                        t.spawn(ui::Node{}, std::move(name), ui::Pickable::ignore());
                    });
            }
            ui::Node text_box;
            text_box.width = ui::Val::percent(100);
            // Holds room for the text while it is still empty, so the column does not start out
            // collapsed.
            text_box.min_height = ui::Val::px(32);
            col.spawn(text_box, ui::Pickable::ignore()).with_children([&](ChildCommands& tb) {
                // Counts scalar values, not bytes: "ação" is 4 characters in 6 bytes. The count
                // and the visible string have to agree, so the node starts either empty with 0
                // shown or, on a revealed page, with the whole text and the full count.
                StoryText typed{text, engine::text::scalar_count(text), 0};
                if (story.revealed) typed.shown = typed.total;
                ui::Text t;
                t.text = story.revealed ? text : std::string{};
                t.size = story_sized(ctx, 8.2f, 9.7f);
                t.color = LinearColor::white();
                t.shadow = page_shadow();
                t.linebreak = engine::text::LineBreak::WordBoundary;
                ui::Node fill;
                fill.width = ui::Val::percent(100);
                tb.spawn(fill, std::move(t), std::move(typed), ui::Pickable::ignore());
            });
        });
        if (!left) spawn_story_portrait(d, ctx, f.retrato, colour);
    });
}

}  // namespace

std::array<uint32_t, 2> menu_layout_size(const engine::World& world) {
    return inputs::layout_size(world);
}

uint8_t race_of_character_id(std::string_view id) {
    const Speaker* s = speaker(id);
    return s != nullptr ? s->race : NO_SPEAKER_RACE;
}

// Race 0 has its own sprite; the others take every second crew entry: goblin 0, dwarf 2, skeleton
// 4. So "anao" gives CREW_PORTRAITS[2] and the sprite after it, and "anao-1" the same two swapped.
std::optional<std::pair<uint64_t, uint64_t>> race_portrait_frames(std::string_view id) {
    const Speaker* s = speaker(id);
    if (s == nullptr) return std::nullopt;
    const uint64_t rest =
        s->race == 0 ? assets::MINER_PORTRAITS[0] : assets::CREW_PORTRAITS[2u * (s->race - 1u)];
    // Relies on the talking sprite's number coming right after the resting one's.
    const uint64_t talking = rest + 1;
    return s->talking_first ? std::pair{talking, rest} : std::pair{rest, talking};
}

std::optional<uint64_t> story_picture(std::string_view tela) {
    const auto* p = std::find(PICTURES.begin(), PICTURES.end(), tela);
    if (p == PICTURES.end()) return std::nullopt;
    return assets::STORY_PICTURES[static_cast<uint32_t>(p - PICTURES.begin())];
}

// Takes the tighter of two limits, the width less 16 or the width that fits the free height at 200
// : 112. A 640 x 360 layout has 238 free, which allows 425 across, less than 624, so the picture
// is 425 x 238. With touch 212 is free and it becomes 378 x 211.
PictureSize story_picture_size(float width, float height, bool touch) {
    // The height kept back for what stands above and below the picture; the touch layout has
    // taller buttons and larger text, so it keeps more.
    const float reserved = touch ? 148.0f : 122.0f;
    // The minimum of 120 is applied last, so in a very small layout the picture can take more than
    // the free space. It also keeps the size positive when the height is below the reserve.
    const float raw = std::max(
        std::min(std::floor(width) - 16.0f, (std::floor(height) - reserved) * 200.0f / 112.0f),
        120.0f);
    return {std::floor(raw), std::floor(raw * 112.0f / 200.0f)};
}

// A side depends on all the speakers before it, so the pages are replayed from the start each
// time. Speakers miner, miner, goblin, none, goblin, miner stand left, left, right, right, right,
// left.
std::vector<bool> speaker_sides(const core::Story& story, const std::vector<std::size_t>& order,
                                std::size_t cursor) {
    std::vector<bool> left;
    bool on_left = true;
    std::optional<uint8_t> previous;
    // Gives one entry for each position through `cursor`, cut off at the end of `order`; the
    // result is empty only when `order` is.
    for (std::size_t p = 0; p <= cursor && p < order.size(); ++p) {
        const std::size_t index = order[p];
        // An index outside the story, a missing portrait or an unknown id leaves both the side and
        // the last race alone. The position still gets an entry, so the result stays in step with
        // `order`.
        if (index < story.quadro.size() && story.quadro[index].retrato) {
            const uint8_t race = race_of_character_id(*story.quadro[index].retrato);
            if (race != NO_SPEAKER_RACE) {
                if (previous && *previous != race) on_left = !on_left;
                previous = race;
            }
        }
        left.push_back(on_left);
    }
    return left;
}

// Spawn order matters here: the page-wide button comes first, and the layout nodes after it ignore
// the pointer, so a click that misses Skip and Continue still reaches it.
void build_story_page(ChildCommands& root, const ScreenContext& ctx) {
    const core::MineMap* map = inputs::campaign_map();
    if (map == nullptr || !ctx.view->story) return;
    const StoryView& story = *ctx.view->story;
    const core::Story* record = core::story_by_id(*map, story.id);
    // The cursor indexes the chosen frames, and those hold indices into `quadro`: with frames {0,
    // 2}, cursor 1 shows `quadro[2]`. The cursor has to be tested first, since the last test reads
    // through it. A story that fails draws nothing.
    if (record == nullptr || story.cursor >= story.frames.size() ||
        story.frames[story.cursor] >= record->quadro.size())
        return;
    const core::Frame& f = record->quadro[story.frames[story.cursor]];
    // A story can show with no session or no active run; the sample count is then 0.
    const auto run = ctx.session != nullptr ? campaign::active_campaign_run(*ctx.session)
                                            : std::optional<core::CampaignRun>{};
    const uint16_t have = run ? core::run_sample_count(*run) : 0;
    const std::string text = core::fill_sample_placeholders(in_language(ctx.language, f.texto),
                                                            have, core::samples_required(*map));
    const PictureSize size = story_picture_size(static_cast<float>(ctx.layout[0]),
                                                static_cast<float>(ctx.layout[1]), ctx.touch);
    // The checks above put the cursor inside the frames, so the list has at least one entry and
    // its last one belongs to this page.
    const bool left = speaker_sides(*record, story.frames, story.cursor).back();
    const uint8_t race = f.retrato ? race_of_character_id(*f.retrato) : NO_SPEAKER_RACE;
    const std::string_view go_on = inputs::text(ctx.language, continue_label(story));
    const std::string skip = engine::text::to_upper(inputs::text(ctx.language, 61));

    ui::Node whole;
    whole.position_type = ui::PositionType::Absolute;
    // Stretched to all four edges and out of the flow, so it covers the page without moving the
    // column below.
    whole.left = whole.right = whole.top = whole.bottom = ui::Val::px(0);
    spawn_button(root, whole, [](engine::World& w) { inputs::story_command(w, StoryKey::Next); });
    // This spacer and the one at the end both grow by 1, so they share the spare height and keep
    // the page near the middle. Their minimum heights hold the margins when there is none to
    // spare.
    ui::Node spacer;
    spacer.min_height = ui::Val::px(6);
    spacer.flex_grow = 1.0f;
    spacer.width = ui::Val::px(0);
    root.spawn(spacer, ui::Pickable::ignore());

    ui::Node frame;
    frame.width = ui::Val::px(size.width);
    frame.height = ui::Val::px(size.height);
    frame.border = ui::UiRect::all(ui::Val::px(1.5f));
    // The picture is scaled and shaken by its animation, so what leaves the frame has to be cut
    // off.
    frame.overflow = ui::Overflow::clip();
    frame.flex_shrink = 0.0f;
    root.spawn(frame, ui::BorderColor::all(LinearColor::srgb(0.12f, 0.08f, 0.2f, 1.0f)),
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& pic) {
            // A frame whose `tela` has no picture keeps the empty frame at full size, so the
            // dialogue stays in place from page to page.
            if (const auto sprite = story_picture(f.tela)) {
                ui::Node fill;
                fill.width = ui::Val::percent(100);
                fill.height = ui::Val::percent(100);
                ui::ImageNode image = assets::atlas_image(*ctx.assets, *sprite);
                pic.spawn(fill, std::move(image), StoryImage{f.impacto}, ui::UiTransform{},
                          ui::Pickable::ignore());
            }
            spawn_badge(pic, ctx, f);
        });
    spawn_dialogue(root, ctx, f, text, left, size.width);

    ui::Node bottom = ignored_row(8);
    bottom.margin.top = ui::Val::px(4);
    root.spawn(bottom, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        spawn_story_button(row, ctx, sprites::BUTTON, skip, StoryKey::Skip);
        spawn_dots(row, ctx, story, race_colour(race));
        // Sends the same command as a click elsewhere on the page.
        spawn_story_button(row, ctx, sprites::BUTTON_LIT, std::string(go_on), StoryKey::Next);
    });
    ui::Node end_spacer;
    end_spacer.min_height = ui::Val::px(14);
    end_spacer.flex_grow = 1.0f;
    end_spacer.width = ui::Val::px(0);
    root.spawn(end_spacer, ui::Pickable::ignore());
    // Uses the same two labels as the buttons, so the hints and the buttons agree on the last page
    // too, where the Continue label may change.
    spawn_key_hints(root, ctx, {key_hint(ctx.confirm_key, go_on), key_hint(ctx.back_key, skip)});
}

}  // namespace dunavrel_client::campaign_menu
