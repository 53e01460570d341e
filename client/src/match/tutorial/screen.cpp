// The page builder: the header, the page dots, the page's body (a topic's demo scene in its
// viewport with the pooled nodes it is drawn on, and its numbered steps; the items; the arena),
// the notes, the local players' controls and the button bar.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/scene_pools.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::Entity;
using dunavrel_engine::render::LinearColor;
using T = texts::TutorialText;

// The frame tint of each topic's viewport, by page kind.
constexpr std::array<std::array<float, 3>, 8> TOPIC_COLOURS = {{
    {0.98f, 0.56f, 0.22f},
    {0.95f, 0.35f, 0.35f},
    {0.98f, 0.82f, 0.32f},
    {0.92f, 0.45f, 0.78f},
    {0.45f, 0.80f, 0.55f},
    {0.36f, 0.74f, 0.98f},
    {0.98f, 0.82f, 0.32f},
    {0.60f, 0.85f, 0.50f},
}};
// Caps the controls block at four rows, however many local players the match holds.
constexpr std::size_t MAX_LISTED_PLAYERS = 4;

// Moves each channel the fraction `toward_white` of the way to 1: 0 keeps the colour and 1 gives
// white. The player tags pass 0.3, so a channel of 0.5 becomes 0.5 + 0.5 * 0.3 = 0.65.
LinearColor srgb(const std::array<float, 3>& c, float toward_white = 0.0f) {
    const auto mix = [&](float v) { return v + (1.0f - v) * toward_white; };
    return LinearColor::srgb(mix(c[0]), mix(c[1]), mix(c[2]));
}

// What the spawners below share while one page is built. It holds the inputs by reference and
// lives only for the build_tutorial_screen call, so a handler that runs later must capture plain
// values, as the page dots do, and not the Page.
struct Page {
    const ScreenInputs& in;
    TutorialPage page;
    texts::Language lang;
    // True only when the screen is taller than it is wide; a square screen gets the side-by-side
    // layout.
    bool portrait;
    [[nodiscard]] std::string word(T key) const { return std::string(inputs::text(lang, key)); }
    // Adds to the page instead of subtracting from the size, so an empty list counts as being on
    // its last page rather than wrapping the unsigned size round.
    [[nodiscard]] bool last() const { return in.tutorial->page + 1 >= in.tutorial->pages.size(); }
};

void spawn_header(ChildCommands& panel, const Page& p) {
    panel.spawn(parts::row(6.0f)).with_children([&](ChildCommands& header) {
        parts::spawn_icon_box(header, p.in.assets, 22.0f, p.in.text.icon, p.in.text.icon_size,
                              std::nullopt);
        ui::Node words = parts::shrinking(parts::column(0.0f));
        // The two lines take the width the icon leaves.
        words.flex_grow = 1.0f;
        header.spawn(words).with_children([&](ChildCommands& lines) {
            parts::spawn_text(lines, p.in.text.heading, parts::pale_blue_grey(),
                              parts::text_size(p.in.large, 6.0f), true);
            // Built as a component first, so that the shadow can be set before the title is moved
            // into its node.
            ui::Text title = parts::text(p.in.text.title, parts::gold(), 14.0f, false);
            title.shadow =
                ui::TextShadow{LinearColor::srgb(0.0706f, 0.0588f, 0.1098f), {1.0f, 1.0f}};
            lines.spawn(ui::Node{}, std::move(title), ui::Pickable::ignore());
        });
    });
}

void spawn_page_dots(ChildCommands& panel, const Page& p) {
    const std::vector<TutorialPage>& pages = p.in.tutorial->pages;
    // With a single page there is nothing to jump to, so not even an empty row is spawned.
    if (pages.size() < 2) return;
    const float d = p.in.large ? 8.0f : 6.0f;
    panel.spawn(parts::row(3.0f)).with_children([&](ChildCommands& dots) {
        for (uint64_t i = 0; i < pages.size(); ++i) {
            const bool current = i == p.in.tutorial->page;
            // The cell, not the dot, takes the press, and its size does not depend on which page
            // is current. On a large screen it is 12 wide and holds a dot of 8, or of 10 for the
            // current page, so the row keeps its width as pages turn.
            auto cell = dots.spawn(parts::centring(ui_kit::sized_node(d + 4.0f, d + 4.0f)));
            cell.with_children([&](ChildCommands& in) {
                in.spawn(ui_kit::sized_node(current ? d + 2.0f : d, d),
                         ui::BackgroundColor{current ? parts::gold()
                                                     : LinearColor::srgb(0.8f, 0.75f, 0.9f, 0.35f)},
                         ui::Pickable::ignore());
            });
            // Captures the index by value, since the handler runs long after this loop and its
            // Page are gone.
            parts::queue_on_activate(
                cell, [i](dunavrel_engine::World& world) { go_to_tutorial_page(world, i); });
        }
    });
}

// The demo scene's viewport: the tinted frame, the clipping node and its three pools.
void spawn_viewport(ChildCommands& body, const Page& p, const ControlLabels& labels, float s) {
    // The pools are sized from the same kind, variant and labels that the vignette is given below.
    // Keep the two in step: an item past its pool's end is not drawn.
    const ScenePoolSizes sizes = scene_pool_sizes(p.page.kind, p.page.value, labels);
    // The extra 6 pixels are the 3 of padding on each side, which leaves exactly the clipping
    // node's size inside.
    ui::Node box = ui_kit::sized_node(SCENE_WIDTH * s + 6.0f, SCENE_HEIGHT * s + 6.0f);
    box.padding = ui::UiRect::all(ui::Val::px(3.0f));
    // Keeps the steps column from squeezing the viewport, whose contents are laid out at a fixed
    // scale.
    box.flex_shrink = 0.0f;
    // A kind past the end of the table takes the last tint instead of reading outside it.
    const auto& tint = TOPIC_COLOURS[std::min<std::size_t>(p.page.kind, TOPIC_COLOURS.size() - 1)];
    body.spawn(box, ui::BackgroundColor{LinearColor::srgb(0.06f, 0.04f, 0.09f)})
        .with_children([&](ChildCommands& framed) {
            parts::spawn_frame(framed, p.in.assets, inputs::VIEWPORT_FRAME, srgb(tint), 4.0f);
            ui::Node clip = ui_kit::sized_node(SCENE_WIDTH * s, SCENE_HEIGHT * s);
            clip.overflow = ui::Overflow::clip();
            auto clipping = framed.spawn(clip);
            Vignette vignette = spawn_scene_pools(clipping, p.in.assets, p.in.large, sizes);
            vignette.labels = labels;
            vignette.scale = s;
            vignette.scene = p.page.kind;
            vignette.variant = p.page.value;
            // Goes in last, once the scene, variant, labels and scale are all filled in; the
            // record is moved and must not be used after this.
            clipping.insert(std::move(vignette));
        });
}

void spawn_step_row(ChildCommands& column, const Page& p, const StepLine& step, uint64_t i) {
    auto row = column.spawn(parts::row(5.0f));
    // Both are filled in by the nested lambdas while the children are spawned, and are read only
    // afterwards, for the StepLight.
    Entity badge;
    Entity words;
    row.with_children([&](ChildCommands& in) {
        const float b = p.in.large ? 14.0f : 12.0f;
        in.spawn(parts::centring(ui_kit::sized_node(b, b)))
            .with_children([&](ChildCommands& number) {
                badge = parts::spawn_frame(number, p.in.assets, inputs::BADGE_DIM,
                                           LinearColor::white(), 4.0f);
                parts::spawn_text(number, fmt::format("{}", i + 1), LinearColor::white(),
                                  parts::text_size(p.in.large, 7.0f), true);
            });
        ui::Node text_column = parts::shrinking(parts::column(2.0f));
        in.spawn(text_column).with_children([&](ChildCommands& lines) {
            words = parts::spawn_text(lines, step.text, parts::dim_lilac(),
                                      parts::text_size(p.in.large, 8.0f), true);
            // Leaves only this lambda: a step without keys gets no chip row, but its row still
            // receives its StepLight.
            if (step.keys.empty()) return;
            lines.spawn(parts::row(2.0f)).with_children([&](ChildCommands& chips) {
                for (const ControlLabel& key : step.keys)
                    spawn_key_chip(chips, p.in.assets, p.in.large, key);
            });
        });
    });
    // Ties the row to its badge and words so that they can be lit later. The index stored here
    // counts from 0, while the badge shows it from 1: the step with index 0 reads "1".
    row.insert(StepLight{words, badge, i, p.page.kind, p.page.value});
}

// A topic page's body: the viewport and the steps column, side by side or stacked; the notes at
// the foot of the steps when side by side. Tells whether the notes still go in the panel.
bool spawn_topic_body(ChildCommands& panel, const Page& p) {
    // The labels serve the viewport alone; the steps arrive with their own keys. On the Controls
    // topic they follow the device the page is about, not the one in use.
    const ControlLabels labels =
        control_labels(p.lang, *p.in.settings, parts::page_input_kind(p.page, p.in.input_kind));
    ui::Node body;
    body.row_gap = ui::Val::px(8.0f);
    body.column_gap = ui::Val::px(10.0f);
    if (p.portrait) {
        body.flex_direction = ui::FlexDirection::Column;
        body.align_items = ui::AlignItems::Center;
    } else {
        body.align_items = ui::AlignItems::Start;
        body.align_self = ui::AlignSelf::Stretch;
    }
    // Whole-number scales only: a portrait screen 376 wide draws the scene at 3, one 375 wide at
    // 2, and a landscape screen at 2 whatever its width.
    const float s = p.portrait && p.in.screen[0] >= 376 ? 3.0f : 2.0f;
    const bool notes_beside = !p.in.text.notes.empty() && !p.portrait;
    panel.spawn(body).with_children([&](ChildCommands& in) {
        spawn_viewport(in, p, labels, s);
        ui::Node steps = parts::shrinking(parts::column(5.0f));
        steps.flex_grow = 1.0f;
        if (p.portrait) {
            steps.width = ui::Val::percent(100.0f);
        } else {
            steps.padding.top = ui::Val::px(2.0f);
            steps.align_self = ui::AlignSelf::Stretch;
        }
        in.spawn(steps).with_children([&](ChildCommands& column) {
            for (uint64_t i = 0; i < p.in.text.steps.size(); ++i)
                spawn_step_row(column, p, p.in.text.steps[i], i);
            if (!notes_beside) return;
            // Takes up the free height, which pushes the notes to the foot of the column; when the
            // steps leave none, 2 pixels still part them.
            ui::Node spacer;
            spacer.min_height = ui::Val::px(2.0f);
            spacer.flex_grow = 1.0f;
            column.spawn(spacer);
            spawn_notes_box(column, p.in.assets, p.in.large, p.in.text.notes);
        });
    });
    // Also true when there are no notes at all, so the caller checks for that before it spawns the
    // box.
    return !notes_beside;
}

void spawn_controls_block(ChildCommands& panel, const Page& p) {
    const settings::Settings& s = *p.in.settings;
    const std::size_t players = std::min(p.in.match->local_players.size(), MAX_LISTED_PLAYERS);
    ui::Node block;
    block.flex_wrap = ui::FlexWrap::Wrap;
    block.row_gap = ui::Val::px(3.0f);
    block.column_gap = ui::Val::px(10.0f);
    panel.spawn(block).with_children([&](ChildCommands& rows) {
        // One index picks the face, the colour and the saved controls, so the loop stops at
        // whichever ends first, the listed players or the saved ones. With three local players and
        // two saved sets of controls, two rows appear.
        for (std::size_t n = 0; n < players && n < s.players.size(); ++n) {
            const settings::PlayerControls& controls = s.players[n];
            rows.spawn(parts::row(2.0f)).with_children([&](ChildCommands& row) {
                parts::spawn_picture(row, p.in.assets, inputs::PLAYER_FACES + n, 12.0f, 12.0f);
                // The tag is chosen while running, so it has to pass through fmt::runtime, which
                // gives up the compile-time check: both strings must keep exactly one placeholder.
                const char* tag = p.lang == texts::Language::En ? "P{}" : "J{}";
                parts::spawn_text(row, fmt::format(fmt::runtime(tag), n + 1),
                                  srgb(common::PLAYER_COLOURS[n], 0.3f),
                                  parts::text_size(p.in.large, 7.0f), true);
                const auto chip = [&](std::size_t slot) {
                    spawn_key_chip(row, p.in.assets, p.in.large,
                                   binding_chip_label(p.lang, controls.keys[slot], slot));
                };
                // The chips are shown in this order, not in the order the keys are stored; slots 4
                // and 5 follow after a small gap.
                for (const std::size_t slot : {0, 2, 1, 3}) chip(slot);
                row.spawn(ui_kit::sized_node(3.0f, 1.0f));
                chip(4);
                chip(5);
                // Ends this player's row only; the loop goes on with the next player.
                if (!controls.gamepad) return;
                ui::Node pad = ui_kit::sized_node(12.0f, 12.0f);
                pad.margin.left = ui::Val::px(3.0f);
                row.spawn(pad, inputs::atlas_image(p.in.assets, inputs::PAD_ICON),
                          ui::Pickable::ignore());
                // The stored gamepad number counts from 0 and is shown from 1.
                parts::spawn_text(row, fmt::format("{}", *controls.gamepad + 1),
                                  parts::pale_blue_grey(), parts::text_size(p.in.large, 6.0f),
                                  true);
            });
        }
    });
}

// The word on the primary button. Before the last page it is Next. On the last page it is Play
// only for an offline match that has not stepped yet and whose pages were not opened from the
// pause; the same page at step 12, or online, reads GotIt.
T primary_word(const Page& p) {
    if (!p.last()) return T::Next;
    if (p.in.tutorial->from_pause || p.in.match->game.steps != 0) return T::GotIt;
    return p.in.match->online ? T::GotIt : T::Play;
}

void spawn_button_bar(ChildCommands& panel, const Page& p) {
    ui::Node bar = parts::row(5.0f);
    bar.margin.top = ui::Val::px(1.0f);
    const bool pad = p.in.input_kind == static_cast<uint8_t>(ControlsKind::Pad);
    panel.spawn(bar).with_children([&](ChildCommands& buttons) {
        if (!p.last())
            spawn_tutorial_button(buttons, p.in.assets, p.in.large, p.word(T::Skip),
                                  ControlLabel{std::string(pad ? "B" : "Esc")}, false,
                                  &close_tutorial);
        ui::Node spacer;
        // Pushes Back and the primary button to the right end, also on the last page, where Skip
        // is missing.
        spacer.flex_grow = 1.0f;
        buttons.spawn(spacer);
        if (p.in.tutorial->page > 0)
            spawn_tutorial_button(buttons, p.in.assets, p.in.large, p.word(T::Back),
                                  ControlLabel{ArrowLabel{270.0f}}, false, &previous_tutorial_page);
        // The handler stays the same on the last page, where only the word changes.
        spawn_tutorial_button(buttons, p.in.assets, p.in.large, p.word(primary_word(p)),
                              ControlLabel{std::string(pad ? "A" : "Enter")}, true,
                              &next_tutorial_page);
    });
}

}  // namespace

// A Controls page carries in its value the input kind it explains, and that wins over the player's
// current one. For other pages the value means something else, so the current kind is passed
// through.
uint8_t parts::page_input_kind(TutorialPage page, uint8_t input_kind) {
    return page.kind == static_cast<uint8_t>(TutorialTopic::Controls) ? page.value : input_kind;
}

void build_tutorial_screen(ChildCommands& panel, const ScreenInputs& in) {
    const Tutorial& t = *in.tutorial;
    // Spawns nothing when the page index is out of range or the settings or match are absent; the
    // spawners below index and dereference them without checking again.
    if (t.page >= t.pages.size() || in.settings == nullptr || in.match == nullptr) return;
    const Page p{in, t.pages[t.page], in.settings->lang, in.screen[1] > in.screen[0]};
    spawn_header(panel, p);
    spawn_page_dots(panel, p);
    bool notes_in_panel = true;
    // Relies on the order of the page kinds: those below PAGE_ITEMS are topics, and those above it
    // are arena pages, whose value is passed on.
    if (p.page.kind < PAGE_ITEMS)
        notes_in_panel = spawn_topic_body(panel, p);
    else if (p.page.kind == PAGE_ITEMS)
        parts::spawn_items_body(panel, in, p.portrait);
    else
        parts::spawn_map_body(panel, in, p.page.value, p.portrait);
    if (notes_in_panel && !in.text.notes.empty())
        spawn_notes_box(panel, in.assets, in.large, in.text.notes);
    // Listed only when several people share this device offline.
    if (p.page.kind == static_cast<uint8_t>(TutorialTopic::Controls) && !in.match->online &&
        in.match->local_players.size() > 1)
        spawn_controls_block(panel, p);
    spawn_button_bar(panel, p);
}

}  // namespace dunavrel_client::tutorial
