// The lobby's rules without nodes: its layout, the footer's rectangles, the wait text, the
// header's measures and picture, the places and their texts, the countdown and the spaced code.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/lobby_screen/parts.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

using dunavrel_core::MapChoiceTag;
using dunavrel_core::Mode;

// Takes colour parts as bytes, so 255 becomes 1.0 and 160 becomes about 0.627, still as sRGB
// values.
LinearColor byte_colour(uint8_t r, uint8_t g, uint8_t b) {
    return LinearColor::srgb(r / 255.0f, g / 255.0f, b / 255.0f);
}

// Floors of sizes that are whole in exact arithmetic must not drop one to a rounding error.
constexpr float EPSILON = 1e-4f;
// A value up to 0.0001 short of a whole number counts as that number: 98.99995 gives 99, while
// 98.9 still gives 98.
float floor_of(float value) {
    return std::floor(value + EPSILON);
}

// A floor of a width over a per-character width, never negative.
unsigned fit(float width, float per_char) {
    // The clamp comes before the cast because converting a negative float to unsigned is
    // undefined. A width that is already negative after its margins were taken off therefore fits
    // 0 characters, and callers that need a minimum apply their own.
    return static_cast<unsigned>(std::max(floor_of(width / per_char), 0.0f));
}

}  // namespace

// Places the boxes from the screen size. The wide form keeps 31 above the content and 11 plus the
// bottom margin below it, which is the 42 taken off with the margin. At height 270 without touch,
// avail is 207, so the content runs from 31 to 238. At height 320, avail is 257, the content stops
// growing at 236 and is centred, starting at 41.
LobbyLayout lobby_layout(float width, float height, bool touch) {
    LobbyLayout l;
    l.width = width;
    l.height = height;
    l.touch_layout = touch;
    const menu_screen::ContentColumn column = menu_screen::content_column(width);
    l.narrow = column.narrow;
    const float bottom = touch ? 4.0f : 21.0f;
    l.cw = column.width;
    l.cx = column.left;
    l.rh = touch ? 22.0f : 15.0f;
    const float fh = touch ? 28.0f : 24.0f;
    // The narrow form stacks everything in one column, so the four content boxes are the same
    // rectangle, ending 4 above the footer. The side width is not set here; footer_plan reads it
    // only for the wide form.
    if (l.narrow) {
        const float last = height - bottom - 11.0f;
        l.footer = {l.cx, last - fh, l.cx + l.cw, last};
        const Box body{l.cx, 31.0f, l.cx + l.cw, last - fh - 4.0f};
        l.content = l.strip = l.left_body = l.right_column = body;
        return l;
    }
    const float avail = height - bottom - 42.0f;
    const float ch = std::floor(std::min(avail, 236.0f));
    const float cy = std::floor((avail - ch) * 0.5f) + 31.0f;
    // The right column takes 40% of the content width, held between 186 (200 with touch) and 236.
    // A width of 400 gives 186, 500 gives 200 and 600 gives 236.
    l.side = std::min(236.0f, std::max(touch ? 200.0f : 186.0f, std::round(0.4f * l.cw)));
    const float hh = touch ? 52.0f : 38.0f;
    // Right edge of the left part. The right column starts 4 further on and so is exactly as wide
    // as the side value, which makes the footer's action button line up under it.
    const float xs = l.cx + l.cw - l.side - 4.0f;
    l.content = {l.cx, cy, l.cx + l.cw, cy + ch};
    l.strip = {l.cx, cy, xs, cy + hh};
    l.left_body = {l.cx, cy + hh + 4.0f, xs, cy + ch - fh - 4.0f};
    l.right_column = {xs + 4.0f, cy, l.cx + l.cw, cy + ch - fh - 4.0f};
    l.footer = {l.cx, cy + ch - fh, l.cx + l.cw, cy + ch};
    return l;
}

std::optional<uint64_t> LobbyInputs::row_index(menu::MenuRowKind kind) const {
    // Gives the first row of that kind; a later row of the same kind is not found this way. The
    // index is a position in the screen's row list, the same numbering the focus uses.
    for (std::size_t i = 0; i < screen->rows.size(); ++i)
        if (screen->rows[i].kind == kind) return i;
    return std::nullopt;
}
bool LobbyInputs::focused(uint64_t index) const {
    // A touch layout shows no focus, even though the screen may still hold a focus index.
    return !screen->touch_layout && screen->focus == index;
}
bool LobbyInputs::focused_kind(menu::MenuRowKind kind) const {
    const auto i = row_index(kind);
    // A kind with no row on the screen counts as not focused.
    return i && focused(*i);
}

LobbyInputs lobby_inputs(const menu_screen::ScreenInputs& in, const online_ui::OnlineUi* online) {
    LobbyInputs l;
    // Only the addresses are kept, so both the screen inputs and the online record must outlive
    // the returned value. The online pointer may be null, which gives a pick of None.
    l.screen = &in;
    l.online = online;
    l.pick = inputs::room_pick(online);
    return l;
}

// ---- Start, Ready and the footer.

uint32_t members_waiting(const RoomView& room) {
    // The host is left out because the host's ready flag does not hold the start back here.
    // Connection is not looked at: a dropped member who was not ready still counts.
    uint32_t n = 0;
    for (std::size_t i = 0; i < room.members.size(); ++i)
        if (i != room.host && !room.members[i].ready) ++n;
    return n;
}

std::string lobby_waiting_text(Lang lang, const RoomView& room) {
    // What holds the start back, in the order the room's start checks it.
    if (room.status != dunavrel_protocol::RoomStatus::Lobby)
        return std::string(texts::base_text(lang, texts::BaseText::MatchInProgress));
    if (room.searching)
        return std::string(texts::menu_text(lang, texts::MenuText::LookingForOpponents));
    const uint32_t n = members_waiting(room);
    if (n == 1) return std::string(texts::lobby_text(lang, texts::LobbyText::WaitingOne));
    // The pattern comes from the text table at run time, so fmt cannot check it while compiling.
    // Every language's text must be a valid pattern for one number, or formatting throws.
    if (n > 1)
        return fmt::format(fmt::runtime(texts::lobby_text(lang, texts::LobbyText::WaitingMany)), n);
    // Reached when nobody but the host is unready, so the ready flags do not explain the wait.
    return std::string(texts::lobby_text(lang, texts::LobbyText::SomeoneMissing));
}

FooterPlan footer_plan(const LobbyLayout& layout, const RoomView& room, bool has_leave,
                       bool has_search, bool has_action, const std::string& leave_label,
                       bool large) {
    const Box& f = layout.footer;
    float lw = 0;
    // The leave button's width is worked out even when there is no such button, and its space
    // stays reserved. A ranked room sizes it by the label: 10 characters in large text give 10 *
    // 8.5 * 0.55 + 24 = 70.75, floored to 70, and it is capped at the footer's width.
    if (room.ranked) {
        const float s = large ? 8.5f : 7.0f;
        lw = std::floor(std::min(
            static_cast<float>(ui_kit::char_count(leave_label)) * s * 0.55f + 24.0f, f.width()));
    } else if (layout.narrow) {
        lw = std::floor(f.width() * (has_search && has_action ? 0.28f : 0.34f));
    } else {
        lw = layout.touch_layout ? 100.0f : 88.0f;
    }
    FooterPlan plan;
    if (has_leave) plan.leave = Box{f.x0, f.y0, f.x0 + lw, f.y1};
    if (!layout.narrow) {
        // The action button sits under the right column and search fills the middle. With a footer
        // from 0 to 600, a side of 236 and a leave width of 88, search spans 92 to 360 and action
        // 364 to 600. A search button without an action takes the action's place.
        const Box action{f.x1 - layout.side, f.y0, f.x1, f.y1};
        if (has_search && has_action) {
            plan.search = Box{f.x0 + lw + 4.0f, f.y0, f.x1 - layout.side - 4.0f, f.y1};
            plan.action = action;
        } else if (has_search) {
            plan.search = action;
        } else if (has_action) {
            plan.action = action;
        }
        return plan;
    }
    const Box rest{f.x0 + lw + 4.0f, f.y0, f.x1, f.y1};
    if (has_search && has_action) {
        // The two buttons share what the leave button and two gaps of 4 leave over. For a width of
        // 300, leave takes 84 and each half is 104: search spans 88 to 192, action 196 to 300.
        // Action is measured from the right edge, so a fraction lost to the floor only widens the
        // gap.
        const float half = std::floor((f.width() - lw - 8.0f) * 0.5f);
        plan.search = Box{f.x0 + lw + 4.0f, f.y0, f.x0 + lw + 4.0f + half, f.y1};
        plan.action = Box{f.x1 - half, f.y0, f.x1, f.y1};
    } else if (has_search) {
        plan.search = rest;
    } else if (has_action) {
        plan.action = rest;
    }
    return plan;
}

// ---- The header.

HeaderMeasures header_measures(const RoomView& room, std::optional<Box> rect, float cw, float rh,
                               bool touch, const dunavrel_core::CustomMapSet& known_maps) {
    HeaderMeasures m;
    m.inner_width = (rect ? rect->width() : cw) - 10.0f;
    m.rules_height = touch ? 24.0f : 20.0f;
    const bool br = room.settings.mode == Mode::BattleRoyale;
    m.challenge = inputs::challenge_map(room.settings.map, known_maps);
    // Battle royale is tested first, so it has three option rows even on a challenge map. The
    // rules line below depends on the challenge alone and takes no height there.
    m.option_rows = br ? 3 : (m.challenge ? 1 : 2);
    const float r = m.challenge ? 0.0f : 3.0f + m.rules_height;
    if (rect) {
        // The picture gets the height the other parts leave, between 40 and 126. With a box height
        // of 200, rows of 15 and two option rows, the rules line takes 23 and the rest 36 + 14, so
        // rows is 73 and the picture 200 - 10 - 73 - 3 = 114.
        const float rows = r + (rh + 3.0f) * static_cast<float>(m.option_rows) + 11.0f + 3.0f;
        m.picture_height = std::floor(
            std::min(126.0f, std::max(40.0f, rect->height() - 8.0f - 2.0f - rows - 3.0f)));
    } else {
        m.picture_height = 100.0f;
    }
    return m;
}

float map_card_width(float inner_width, bool arrows, bool touch) {
    if (!arrows) return inner_width;
    // Room for one arrow on each side plus 4 for the gaps: an inner width of 226 leaves 198, or
    // 178 with touch.
    const float a = touch ? 22.0f : 12.0f;
    return inner_width - 2.0f * a - 4.0f;
}

PictureFrame picture_frame(float card_width, float card_height) {
    // Fits a 136 by 120 picture by the tighter direction, so its proportions hold. A card of 198
    // by 114 allows 1.43 across but 0.825 down, giving an image of 112 by 99 and, with 1 on each
    // side, a frame of 114 by 101.
    const float s = std::min((card_width - 4.0f) / 136.0f, (card_height - 15.0f) / 120.0f);
    PictureFrame p;
    p.image_width = floor_of(136.0f * s);
    p.image_height = floor_of(120.0f * s);
    p.width = p.image_width + 2.0f;
    p.height = p.image_height + 2.0f;
    return p;
}

LobbyPicture lobby_picture(const RoomView& room) {
    const auto& s = room.settings;
    // An empty room counts as one person, and the upper limit keeps the count within the byte it
    // is stored in.
    const auto p = static_cast<uint32_t>(std::clamp<std::size_t>(room.members.size(), 1, 255));
    LobbyPicture r;
    if (s.mode == Mode::BattleRoyale) {
        // Battle royale keeps only a custom map; any other choice is replaced by the default one
        // and the picture is marked as an example.
        r.map = s.map.tag == MapChoiceTag::Custom ? s.map : dunavrel_core::MapChoice{};
        r.mode = static_cast<uint8_t>(Mode::BattleRoyale);
        r.humans = static_cast<uint8_t>(p);
        r.bots =
            static_cast<uint8_t>(std::max<int32_t>(s.rules.slots - static_cast<int32_t>(p), 0));
        const uint8_t t = s.rules.team_size;
        // Team sizes fall into three steps: 0 and 1 become 1, 2 and 3 become 2, and anything
        // larger becomes 4.
        r.team_size = t <= 1 ? 1 : t <= 3 ? 2 : 4;
        r.example = s.map.tag != MapChoiceTag::Custom;
        return r;
    }
    // Returns before the mode and head counts are filled in, so a random map's picture does not
    // change when people join.
    if (s.map.tag == MapChoiceTag::Random) {
        r.map.tag = MapChoiceTag::Random;
        return r;
    }
    r.map = s.map;
    r.mode = static_cast<uint8_t>(s.mode);
    // The cap at 4 also keeps the bot count below from going negative. Three members with bots on
    // give 3 humans and 1 bot.
    r.humans = static_cast<uint8_t>(std::min<uint32_t>(p, 4));
    r.bots = s.bots ? static_cast<uint8_t>(4 - r.humans) : 0;
    return r;
}

unsigned rule_text_chars(float inner_width, bool large) {
    // With an inner width of 226, 166 is left for text: 43 characters in large text, 54 otherwise.
    // At least 6 are allowed however narrow the card is.
    return std::max(6u, fit(inner_width - 60.0f, large ? 3.85f : 3.025f));
}

LinearColor map_card_accent(const RoomView& room, RoomPick room_pick,
                            const dunavrel_core::CustomMapSet& known_maps) {
    // The cases run from the most specific down: browsing for a map overrides whatever the room
    // has set.
    if (room_pick != RoomPick::None) return LinearColor::srgb(0.5f, 0.9f, 1.0f);
    const auto& s = room.settings;
    if (s.mode == Mode::BattleRoyale && s.map.tag != MapChoiceTag::Custom)
        return LinearColor::srgb(0.32f, 0.8f, 0.86f);
    const dunavrel_core::CustomMap* custom = inputs::registered_map(s.map, known_maps);
    // A custom map this client does not have registered has no theme to read, so it takes the
    // default arena's colour.
    if (s.map.tag == MapChoiceTag::Custom && custom == nullptr)
        return inputs::arena_accent(dunavrel_core::ArenaIndex{});
    if (custom != nullptr) {
        // Themes count from 0 and arenas are shifted by one: theme 0 uses arena 1 and theme 7 uses
        // arena 8. A negative theme falls back to the default arena, and one above 7 has its own
        // colour.
        const auto theme = static_cast<int8_t>(custom->theme);
        if (theme < 0) return inputs::arena_accent(dunavrel_core::ArenaIndex{});
        if (theme <= 7)
            return inputs::arena_accent(static_cast<dunavrel_core::ArenaIndex>(theme + 1));
        return byte_colour(160, 132, 190);
    }
    if (s.map.tag == MapChoiceTag::Random) return byte_colour(150, 144, 170);
    const auto arena = s.mode == Mode::BattleRoyale ? dunavrel_core::ArenaIndex{} : s.map.builtin;
    return inputs::arena_accent(arena);
}

// ---- The places.

SlotLabel slot_status_label(Lang lang, SlotStatus status) {
    const LinearColor grey = LinearColor::srgb(0.55f, 0.52f, 0.62f);
    switch (status) {
        case SlotStatus::Host:
            return {std::string(texts::base_text(lang, texts::BaseText::RoomHost)),
                    inputs::ICON_HOST, LinearColor::srgb(1.0f, 0.831373f, 0.298039f)};
        case SlotStatus::Ready:
            return {std::string(texts::base_text(lang, texts::BaseText::RoomReady)),
                    inputs::ICON_READY, LinearColor::srgb(0.45f, 0.9f, 0.5f)};
        case SlotStatus::Waiting:
            return {std::string(texts::base_text(lang, texts::BaseText::RoomWaiting)), std::nullopt,
                    LinearColor::srgb(0.658824f, 0.713726f, 0.823529f)};
        case SlotStatus::Dropped:
            return {std::string(texts::lobby_text(lang, texts::LobbyText::SlotDropped)),
                    inputs::ICON_DROPPED, LinearColor::srgb(1.0f, 0.62f, 0.22f)};
        case SlotStatus::Bot:
            return {"CPU", std::nullopt, grey};
        case SlotStatus::Open:
            // Open leaves the switch for the return below, so a value outside the list also gets
            // the open seat's label.
            break;
    }
    return {std::string(texts::setup_text(lang, texts::SetupText::OpenSlot)), std::nullopt, grey};
}

RoomSlotView room_slot_view(const RoomView& room, uint64_t member, uint8_t default_avatar,
                            const LinearColor& colour) {
    RoomSlotView v;
    v.avatar = default_avatar;
    v.colour = colour;
    // A member index past the list yields a view with just the given avatar and colour, the rest
    // at its defaults.
    if (member >= room.members.size()) return v;
    const MemberView& m = room.members[member];
    // The order decides: in a ranked room everyone shows as Ready, the host included, and
    // elsewhere a host who lost the connection still shows as Host, not Dropped.
    if (room.ranked)
        v.status = SlotStatus::Ready;
    else if (member == room.host)
        v.status = SlotStatus::Host;
    else if (m.connected)
        v.status = m.ready ? SlotStatus::Ready : SlotStatus::Waiting;
    else
        v.status = SlotStatus::Dropped;
    if (const auto skin = inputs::slot_of_kind(m.looks.skin, inputs::COSMETIC_SKIN))
        v.avatar = ui_kit::skin_avatar_code(*skin);
    v.portrait = inputs::member_portrait(m.looks);
    // The bound keeps the sum inside the run of frame pictures. A slot of 9 or more would point at
    // an unrelated picture, so the place then has no frame.
    if (const auto frame = inputs::slot_of_kind(m.looks.frame, inputs::COSMETIC_FRAME);
        frame && *frame < inputs::WORN_FRAME_COUNT)
        v.frame = inputs::WORN_FRAMES + *frame;
    v.name = m.name;
    v.rank = m.rank;
    v.team = m.team;
    v.clan = m.clan;
    v.is_you = member == room.you;
    return v;
}

std::vector<RoomSlotView> room_places(const RoomView& room) {
    std::vector<RoomSlotView> places;
    if (room.settings.mode != Mode::BattleRoyale) {
        // Outside battle royale there are always four places, and the seat number picks both the
        // colour and the fallback avatar. Seats without a member become bots or open places by the
        // room's setting.
        for (uint32_t i = 0; i < 4; ++i) {
            const LinearColor c = inputs::team_colour(i);
            if (i < room.members.size()) {
                places.push_back(room_slot_view(room, i, static_cast<uint8_t>(i), c));
                continue;
            }
            RoomSlotView open;
            open.status = room.settings.bots ? SlotStatus::Bot : SlotStatus::Open;
            open.colour = c;
            open.avatar = static_cast<uint8_t>(i);
            places.push_back(open);
        }
        return places;
    }
    std::vector<std::size_t> order(room.members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Members without a team first, then by team; a stable sort keeps the member order inside.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& ta = room.members[a].team;
        const auto& tb = room.members[b].team;
        // Two members without a team compare as equal, as a sort's comparison must allow.
        if (ta.has_value() != tb.has_value()) return !ta.has_value();
        return ta.has_value() && *ta < *tb;
    });
    uint32_t run = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const auto& team = room.members[i].team;
        // Counts the member's position within the team, starting at 0. It relies on the sort above
        // having put teammates next to each other.
        run = k > 0 && room.members[order[k - 1]].team == team ? run + 1 : 0;
        if (team) {
            const uint32_t t = *team & 7u;
            // The team picks the base code and the position adds 8 per member: the third member of
            // team 2 gets 2 + 16 = 18. The fifth starts again at the first code, and teams 8 apart
            // share a colour.
            places.push_back(room_slot_view(room, i, static_cast<uint8_t>(t + 8 * (run & 3)),
                                            inputs::team_colour(t)));
        } else {
            places.push_back(room_slot_view(room, i, static_cast<uint8_t>(i & 31),
                                            inputs::team_colour(static_cast<uint32_t>(i))));
        }
    }
    return places;
}

float place_card_height(std::optional<float> body_height, float rh, uint32_t panel_rows,
                        bool any_rank) {
    if (!body_height) return 60.0f;
    // A body of 150 with ranks shown, rows of 15 and two panel rows leaves 150 - 24 - 41 - 36 =
    // 49. The result stays between 30 and 80; without a body height it is 60.
    const float h = *body_height - 24.0f - (any_rank ? 41.0f : 27.0f) -
                    (rh + 3.0f) * static_cast<float>(panel_rows);
    return std::floor(std::min(std::max(h, 30.0f), 80.0f));
}

uint32_t chip_columns(float inner) {
    return inner < 240.0f ? 2 : 3;
}

unsigned name_chars(float width, float size) {
    // Assumes a character is 0.55 of the text size wide: 60 at size 7 fits 15. The minimum of 4
    // keeps some of the name visible on a very narrow card.
    return std::max(fit(width, 0.55f * size), 4u);
}

RankLine rank_line(Lang lang, const dunavrel_protocol::RankBadge& rank) {
    const texts::LeagueRank r = texts::league_rank(rank.points);
    RankLine line;
    line.league = r.league;
    // A league with divisions shows its name. Without one the text is the position, such as "#12",
    // or stays empty when there is no position either.
    if (r.division != 0)
        line.text = texts::league_name(lang, r.league, r.division);
    else if (rank.position)
        line.text = fmt::format("#{}", *rank.position);
    return line;
}

std::string head_count(Lang lang, const RoomView& room) {
    const auto n = static_cast<uint32_t>(room.members.size());
    if (room.settings.mode != Mode::BattleRoyale) return fmt::format("{}/{}", n, 4);
    // The free places are shown as bots: 24 slots with 5 members give 19. More members than slots
    // gives 0.
    const int32_t free = std::max<int32_t>(room.settings.rules.slots - static_cast<int32_t>(n), 0);
    const std::string word = n == 1 ? std::string(texts::menu_text(lang, texts::MenuText::Person))
                                    : std::string(texts::menu_text(lang, texts::MenuText::People));
    return fmt::format("{} {} + {} bots", n, word, free);
}

bool room_can_search(const RoomView& room) {
    if (room.ranked || room.status != dunavrel_protocol::RoomStatus::Lobby) return false;
    if (room.settings.mode != Mode::BattleRoyale || room.settings.rules.team_size != 4)
        return false;
    if (room.members.size() > 4) return false;
    for (std::size_t i = 0; i < room.members.size(); ++i) {
        // Everyone needs a rank, the host too, but the host is excused from being ready.
        if (!room.members[i].rank) return false;
        if (i != room.host && !room.members[i].ready) return false;
    }
    return true;
}

uint32_t team_swatch(std::string_view value) {
    // from_chars does not accept a leading plus, so one is removed first.
    if (value.starts_with('+')) value.remove_prefix(1);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be a number up to 255; "12x", "300" and an empty value all give swatch
    // 0. Valid numbers count from 1 and wrap after 8, so "3" gives 2 and "+9" gives 0.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() || number > 255)
        return 0;
    return (number > 0 ? number - 1 : 0) & 7u;
}

// ---- The strip.

uint32_t countdown_seconds(uint8_t found_mode, double found_at, double now) {
    // 255 stands for no match found, so there is nothing to count down.
    if (found_mode == 255) return 0;
    // The signature's own rule, so the number drawn is the one the screen was rebuilt for.
    menu_screen::SecondsFacts facts;
    facts.ranked_room = true;
    facts.match_found_at = static_cast<float>(found_at);
    facts.now = static_cast<float>(now);
    return static_cast<uint32_t>(
        menu_screen::seconds_value(menu::screen_number(menu::ScreenKind::RoomLobbyScreen), facts));
}

std::string spaced_code(const std::string& code) {
    std::string out;
    // Splits by UTF-8 pieces, not bytes, so a character of several bytes is not torn apart. "AB12"
    // becomes "A B 1 2", and an empty code stays empty.
    for (const std::string_view piece : dunavrel_core::utf8_pieces(code)) {
        if (!out.empty()) out += ' ';
        out += piece;
    }
    return out;
}

}  // namespace dunavrel_client::lobby_screen
