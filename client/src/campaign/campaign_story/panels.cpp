// The story page and the credits brought to life each frame: the page text typed at 62
// characters a second, the picture's slow push-in and its shake on an impact page, the
// speaker's portrait popping in and moving its mouth while the text types; the crew line
// retired on the run page; the credits rising and ending; the music cleared on leaving.
#include <cmath>
#include <limits>

#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/campaign/campaign_story/inputs.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using campaign_menu::MenuView;
using campaign_menu::PageTag;

// Each frame, update_story_panels works out the age of the page from its start time and derives
// the typed text, picture motion and portrait from that age through pure functions. It reports
// finished typing back through the view's revealed flag, which story_next_command reads. The crew
// line and the credits are timed the same way from their own start times. The systems return early
// when their page is not open or the clock is absent.
constexpr float ZOOM = 0.045f;
constexpr float ZOOM_SECS = 6.0f;
// The shake fades to nothing exactly at this time, after which picture_motion uses the zoom alone.
constexpr float SHAKE_SECS = 0.36f;
constexpr float SHAKE_PX = 3.2f;
constexpr float POP_IN_SECS = 0.14f;
// Counted from the start of the page, not from the end of the pop, so settling takes 0.08 seconds.
constexpr float POP_SETTLE_SECS = 0.22f;

// The credits end once per showing: a showing is the credits page with its start time.
struct CreditsLatch {
    bool ended = false;
    // The start time of the showing that ended refers to; a different start time in the view
    // resets the latch.
    float since = 0.0f;
};

// Starts from the current transform, so its other fields survive, and writes only on a difference,
// so a still picture is not marked as changed.
void set_transform(engine::Mut<ui::UiTransform>& transform, float scale, float x, float y) {
    ui::UiTransform next = transform.get();
    next.scale = {scale, scale};
    next.translation = {x, y};
    transform.set_if_neq(next);
}

}  // namespace

// At 62 characters a second, half a second gives 31, capped at the total. A negative age gives 0.
uint64_t typed_chars(float secs, uint64_t total) {
    const double chars = std::floor(static_cast<double>(TYPED_CHARS_PER_SEC) * secs);
    // Written as a negated less-than so that a NaN also takes this branch and shows the full text,
    // never reaching the integer cast.
    if (!(chars < static_cast<double>(total))) return total;
    return chars <= 0.0 ? 0 : static_cast<uint64_t>(chars);
}

// Counts characters rather than bytes, so an accented letter is not cut in half.
std::string_view first_chars(std::string_view text, uint64_t n) {
    return text.substr(0, dunavrel_core::utf8_prefix_bytes(text, n));
}

// The offset shrinks with the square of the time left: at 0.18 seconds fade is 0.5 and the
// amplitude 3.2 * 0.25 = 0.8. Without a shake, the scale grows evenly to 1.045 over six seconds
// and stays there, reaching 1.0225 at three.
PictureMotion picture_motion(float secs, bool shake) {
    if (shake && secs < SHAKE_SECS) {
        const float fade = 1.0f - secs / SHAKE_SECS;
        const float amp = SHAKE_PX * fade * fade;
        return {1.0f + ZOOM, std::sin(68.0f * secs) * amp, std::cos(91.0f * secs) * amp * 0.7f};
    }
    return {1.0f + ZOOM * std::min(secs / ZOOM_SECS, 1.0f), 0.0f, 0.0f};
}

// Grows from 0.84 to 1.06 by 0.14 seconds, fast at first, then settles to 1.0 at 0.22. After that
// a talking portrait pulses between 1.0 and 1.025, and a silent one holds still.
float portrait_scale(float secs, bool talking) {
    if (secs < POP_IN_SECS) {
        const float rest = 1.0f - secs / POP_IN_SECS;
        return 0.84f + 0.22f * (1.0f - rest * rest * rest);
    }
    if (secs < POP_SETTLE_SECS)
        return 1.06f - 0.06f * (secs - POP_IN_SECS) / (POP_SETTLE_SECS - POP_IN_SECS);
    return talking ? 1.0f + 0.025f * std::abs(std::sin(16.0f * secs)) : 1.0f;
}

// Time is cut into beats of 0.2 seconds, and the mouth is open on the second of every three: from
// 0.2 to 0.4, then from 0.8 to 1.0.
bool portrait_mouth_open(float secs) {
    const double k = std::floor(5.0 * static_cast<double>(secs));
    // Converting a double outside the integer's range is undefined, so both ends are clamped
    // before the cast.
    const double top = static_cast<double>(std::numeric_limits<uint64_t>::max());
    const uint64_t beat = k <= 0.0   ? 0
                          : k >= top ? std::numeric_limits<uint64_t>::max()
                                     : static_cast<uint64_t>(k);
    return beat % 3 == 1;
}

void update_story_panels(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!inputs::has_clock(world) || !world.contains_resource<settings::Settings>()) return;
    const MenuView& view = world.resource<MenuView>();
    if (view.page.tag != PageTag::Story || !view.story) return;
    // A start time ahead of the clock counts as age zero, so the animation never gets a negative
    // time.
    const float t = std::max(inputs::real_secs(world) - view.story->shown_at, 0.0f);
    const bool minimal = inputs::minimal_effects(world);
    const bool revealed = view.story->revealed;
    const bool show_all = minimal || revealed;
    bool complete = false;
    world.query<ui::Text, StoryText>().each(
        [&](engine::Mut<ui::Text> text, engine::Mut<StoryText> typed) {
            const StoryText& now = typed.get();
            if (show_all) {
                // The text is compared as well as the count, since the count alone would not show
                // that the node holds something else.
                if (now.shown < now.total || text.get().text != now.full) {
                    text.set_if_neq(&ui::Text::text, now.full);
                    typed.set_if_neq(&StoryText::shown, now.total);
                    if (!revealed) complete = true;
                }
                return;
            }
            // Computed afresh from the age rather than added to, so a slow frame catches up at
            // once.
            const uint64_t n = typed_chars(t, now.total);
            if (n != now.shown) {
                text.set_if_neq(&ui::Text::text, std::string(first_chars(now.full, n)));
                typed.set_if_neq(&StoryText::shown, n);
            }
            // Outside the change check, so an empty page, whose count is 0 from the start, also
            // completes.
            if (n >= now.total) complete = true;
        });
    // Set quietly: the page is not built again for it.
    if (complete) world.resource_mut<MenuView>().bypass().story->revealed = true;
    if (minimal) {
        world.query<const StoryImage, ui::UiTransform>().without<StoryPortrait>().each(
            [&](const StoryImage&, engine::Mut<ui::UiTransform> tr) {
                // Puts the picture back at rest, in case effects were set to minimal in
                // mid-motion.
                set_transform(tr, 1, 0, 0);
            });
    }
    // Includes complete, so the mouth closes on the very frame in which the last character
    // appears.
    const bool talking = !show_all && !complete;
    if (!minimal) {
        world.query<const StoryImage, ui::UiTransform>().without<StoryPortrait>().each(
            [&](const StoryImage& image, engine::Mut<ui::UiTransform> tr) {
                const PictureMotion m = picture_motion(t, image.shake);
                set_transform(tr, m.scale, m.x, m.y);
            });
    }
    world.query<const StoryPortrait, ui::UiTransform, ui::ImageNode>().without<StoryImage>().each(
        [&](const StoryPortrait& portrait, engine::Mut<ui::UiTransform> tr,
            engine::Mut<ui::ImageNode> image) {
            // Only the scale is animated; the portrait's own offset is passed back unchanged.
            set_transform(tr, minimal ? 1.0f : portrait_scale(t, talking), tr.get().translation.x,
                          tr.get().translation.y);
            const uint64_t sprite =
                !minimal && talking && portrait_mouth_open(t) ? portrait.second : portrait.first;
            const assets::SpriteEntry first = inputs::sprite_entry(portrait.first);
            const assets::SpriteEntry chosen = inputs::sprite_entry(sprite);
            const auto& atlas = image.get().atlas;
            // Only the index within the current atlas page is replaced, so a sprite on another
            // page cannot be shown this way and the portrait stays as it is.
            if (!atlas || chosen.page != first.page || atlas->index == chosen.sub) return;
            image->atlas->index = chosen.sub;
        });
}

// The age runs from the card's start time even while another page is open, so a card already past
// LINE_SECS is retired as soon as the run page is back.
void expire_story_line(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!inputs::has_clock(world)) return;
    const MenuView& view = world.resource<MenuView>();
    if (view.page.tag != PageTag::Run || view.crew_card.line_kind == campaign_menu::NO_CARD) return;
    if (inputs::real_secs(world) - view.crew_card.since >= LINE_SECS)
        world.resource_mut<MenuView>()->crew_card.line_kind = campaign_menu::NO_CARD;
}

void scroll_credits(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    CreditsLatch& latch = ctx.local<CreditsLatch>();
    const MenuView& view = world.resource<MenuView>();
    if (view.page.tag != PageTag::Credits) {
        // Leaving the page re-arms the latch for the next showing.
        latch.ended = false;
        return;
    }
    if (!inputs::has_clock(world)) return;
    // Also re-arms when the credits start again without this system having seen another page in
    // between.
    if (view.credits_since != latch.since) latch = {false, view.credits_since};
    const float top =
        campaign_menu::credits_top(inputs::layout_height(world), inputs::touch_layout(world),
                                   inputs::real_secs(world) - view.credits_since);
    bool ran_out = false;
    world.query<const CreditsScroll, ui::Node>().each(
        [&](const CreditsScroll& scroll, engine::Mut<ui::Node> node) {
            // The position comes from the elapsed time alone, so it does not drift with the frame
            // rate.
            node->top = ui::Val::px(top);
            if (campaign_menu::credits_ran_out(top, scroll.height)) ran_out = true;
        });
    if (!ran_out || latch.ended) return;
    // Once per showing: in an online co-op every end sends a step to the game server.
    latch.ended = true;
    // Queued rather than called here, because the command changes the view this system is still
    // reading.
    ctx.commands().add([](engine::World& w) {
        end_credits_command(w);
        w.flush();
    });
}

// Runs on leaving the campaign map, so ending music cannot carry over when the map is left without
// close_story.
void clear_music_override(engine::SystemCtx& ctx) {
    set_music_override(ctx.world(), inputs::NO_MUSIC);
}

}  // namespace dunavrel_client::campaign_story
