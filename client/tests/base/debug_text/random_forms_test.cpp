// The forms of random protocol and HTTP API records: equal values give equal forms, values that
// differ anywhere give different ones, and no form spans two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/link/api/api.hpp"

namespace dunavrel_client::debug_text {
namespace {

using namespace dunavrel_protocol;
using dunavrel_core::Mode;

// A seeded stream of draws; `bent` names one draw that comes out one higher than it would, so
// that a value drawn again with it differs from the first in about one place.
struct Draws {
    // The same seed gives the same draws, so a value can be made again exactly or with one draw
    // bent.
    uint64_t state = 0;
    // The default is a position that no run reaches, so an ordinary stream has no bent draw.
    uint64_t bent = UINT64_MAX;
    // Counts the draws taken so far. After a value is made, this is the number of places where it
    // can be bent.
    uint64_t drawn = 0;
};

// A SplitMix64 step: the state moves by a fixed amount and the output is a mix of it. The bend is
// added to the output and not to the state, so the draws that follow keep the values they had.
uint64_t next(Draws& s) {
    uint64_t z = (s.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return s.drawn++ == s.bent ? z + 1 : z;
}
// Gives 0 to n - 1, so n must not be zero. A bent draw moves to the next result and wraps at the
// end: with n = 4, a 1 becomes 2 and a 3 becomes 0.
uint32_t below(Draws& s, uint32_t n) {
    return static_cast<uint32_t>(next(s) % n);
}
// Reads the lowest bit, so a bent draw always flips the answer.
bool coin(Draws& s) {
    return (next(s) & 1) != 0;
}

// Short texts from a small alphabet that holds quotes, escapes, controls and stray bytes, so
// that near-equal texts are common.
std::string text(Draws& s) {
    // Real characters stand beside their spelled-out escapes, such as a line break and a backslash
    // followed by n, and the comma and closing brace imitate the layout of a record. A form that
    // escaped too little would give two of these texts the same look.
    static constexpr std::string_view pieces[] = {
        "a", "b", "\"", "\\", "\n", "\t", "\x80", "é", "\u200b", "\\n", "\\x{80}", ",", " }"};
    std::string t;
    // The length is drawn once, from 0 to 3 pieces. When that draw is bent the text takes more or
    // fewer draws, so whatever is drawn after it shifts too.
    for (uint32_t n = below(s, 4); n > 0; --n) t += pieces[below(s, std::size(pieces))];
    return t;
}
std::optional<std::string> opt_text(Draws& s) {
    return coin(s) ? std::optional(text(s)) : std::nullopt;
}

// The fields not drawn here, respawn_secs, arsenal, hide_score_at_end and team_size, keep their
// defaults, so random rooms do not differ in them.
dunavrel_core::Rules rules(Draws& s) {
    dunavrel_core::Rules r;
    r.items_off = below(s, 4);
    // Gives 0, 60 or 120 seconds.
    r.time_secs = static_cast<uint16_t>(below(s, 3) * 60);
    r.wins_to_match = static_cast<uint8_t>(below(s, 3));
    r.slots = static_cast<uint8_t>(below(s, 3));
    r.items = static_cast<dunavrel_core::Items>(below(s, 4));
    r.bot_level = static_cast<dunavrel_core::BotLevel>(below(s, 4));
    r.sudden_death = coin(s);
    r.curses = coin(s);
    return r;
}

dunavrel_core::CampaignRun run(Draws& s) {
    dunavrel_core::CampaignRun c;
    c.node = text(s);
    // The set drops repeated texts, so it may end up with fewer entries than were drawn, and
    // bending a draw may leave it unchanged.
    for (uint32_t n = below(s, 3); n > 0; --n) c.cleared.insert(text(s));
    // The right side of an assignment is evaluated before the left, and a braced list from left to
    // right, so the three coins are drawn before the key. That fixed order is what lets a seed
    // give the same run again.
    for (uint32_t n = below(s, 2); n > 0; --n) c.medals[text(s)] = {coin(s), coin(s), coin(s)};
    c.kits[below(s, 4)].kick = static_cast<uint8_t>(below(s, 2));
    c.lives = static_cast<uint8_t>(below(s, 3));
    if (coin(s)) c.endings.insert(dunavrel_core::Ending::Verdadeiro);
    // The value is drawn first and the key second, for the same reason.
    c.last_branch[text(s)] = text(s);
    return c;
}

MemberView member(Draws& s) {
    MemberView m;
    m.name = text(s);
    m.ready = coin(s);
    m.connected = coin(s);
    if (coin(s)) m.slot = static_cast<uint8_t>(below(s, 3));
    if (coin(s))
        m.rank = RankBadge{static_cast<int32_t>(below(s, 3)) - 1,
                           coin(s) ? std::optional(below(s, 3)) : std::nullopt};
    if (coin(s)) m.team = static_cast<uint8_t>(below(s, 2));
    m.looks.skin = opt_text(s);
    m.looks.frame = opt_text(s);
    for (uint32_t n = below(s, 3); n > 0; --n) m.looks.emotes.push_back(text(s));
    m.looks.race = static_cast<Race>(below(s, 4));
    if (coin(s))
        m.clan = ClanEmblem{static_cast<uint8_t>(below(s, 2)), static_cast<uint8_t>(below(s, 2))};
    return m;
}

RoomView room(Draws& s) {
    RoomView r;
    r.code = text(s);
    r.ranked = coin(s);
    r.settings.mode = static_cast<Mode>(below(s, 6));
    r.settings.rules = rules(s);
    r.settings.bots = coin(s);
    r.settings.map.tag = static_cast<dunavrel_core::MapChoiceTag>(below(s, 3));
    // The arena or the id is filled only for the tag that uses it. A Random map therefore carries
    // no leftover payload that its form would not show.
    if (r.settings.map.tag == dunavrel_core::MapChoiceTag::Fixed)
        r.settings.map.builtin = static_cast<dunavrel_core::ArenaIndex>(below(s, 9));
    if (r.settings.map.tag == dunavrel_core::MapChoiceTag::Custom)
        r.settings.map.custom.bytes[below(s, 16)] = static_cast<uint8_t>(below(s, 3));
    // The run is drawn only when the coin allows it, so the number of draws differs from room to
    // room.
    if (coin(s)) r.settings.campaign = run(s);
    r.status = static_cast<RoomStatus>(below(s, 2));
    for (uint32_t n = below(s, 4); n > 0; --n) r.members.push_back(member(s));
    r.host = static_cast<uint8_t>(below(s, 2));
    r.you = static_cast<uint8_t>(below(s, 2));
    r.searching = coin(s);
    return r;
}

DisconnectReason reason(Draws& s) {
    DisconnectReason d;
    d.kind = static_cast<DisconnectKind>(below(s, 6));
    // The error is filled for the Server kind alone, and its number only for the three kinds that
    // carry one. Other reasons keep the defaults, so values that read the same are also equal.
    if (d.kind == DisconnectKind::Server) {
        d.error.kind = static_cast<ServerErrorKind>(below(s, WIRE_SERVER_ERRORS));
        if (d.error.kind == ServerErrorKind::VersionMismatch) d.error.server = below(s, 3);
        if (d.error.kind == ServerErrorKind::QueueCooldown) d.error.secs = below(s, 3);
        if (d.error.kind == ServerErrorKind::Banned) d.error.until = below(s, 3);
    }
    return d;
}

QueueStatus queue(Draws& s) {
    QueueStatus q;
    for (uint32_t n = below(s, 3); n > 0; --n) q.modes.push_back(static_cast<Mode>(below(s, 6)));
    q.waited_secs = below(s, 3);
    q.in_queue = below(s, 3);
    return q;
}

// ---- The HTTP API's records: every field drawn, so a field left out of a form shows as two
// different values with one form.

int64_t small(Draws& s) {
    return static_cast<int64_t>(below(s, 3)) - 1;
}
int32_t small32(Draws& s) {
    return static_cast<int32_t>(small(s));
}
// The value is an argument, so it has been drawn before the coin is tossed, even when the result
// is empty. Bending a draw of a discarded value changes nothing, and the checks then expect equal
// forms.
template <class T>
std::optional<T> maybe(Draws& s, T v) {
    return coin(s) ? std::optional(v) : std::nullopt;
}
// The limit is inclusive: a most of 2 gives 0, 1 or 2 elements. Each element is made from the same
// stream, passed on by reference.
template <class T, class Make>
std::vector<T> some(Draws& s, uint32_t most, Make make) {
    std::vector<T> out;
    for (uint32_t n = below(s, most + 1); n > 0; --n) out.push_back(make(s));
    return out;
}
std::vector<std::string> texts(Draws& s) {
    return some<std::string>(s, 2, text);
}
std::optional<ClanEmblem> emblem(Draws& s) {
    return maybe(s,
                 ClanEmblem{static_cast<uint8_t>(below(s, 2)), static_cast<uint8_t>(below(s, 2))});
}
std::vector<Race> races(Draws& s) {
    // The lambda's k is the caller's own stream under another name, so its draws count there too.
    return some<Race>(s, 2, [](Draws& k) { return static_cast<Race>(below(k, 4)); });
}

api::SeasonInfo season(Draws& s) {
    // Braces evaluate their items from left to right, which keeps the draws in a fixed order; the
    // arguments of an ordinary call would have no such guarantee.
    return {small32(s), text(s), small(s), maybe(s, small(s))};
}
api::ModeRating rating(Draws& s) {
    api::ModeRating m;
    m.mode = text(s);
    m.points = small32(s);
    m.position = maybe(s, below(s, 2));
    m.peak_points = small32(s);
    m.floor = small32(s);
    m.shield = static_cast<uint8_t>(below(s, 2));
    m.games = below(s, 2);
    m.wins = below(s, 2);
    return m;
}

// A new field of the record needs a draw here. Left at its default it would be equal in all the
// values made, and a form that omits it would still pass.
api::Account account(Draws& s) {
    api::Account a;
    a.id = small(s);
    a.nick = text(s);
    a.email = text(s);
    a.season = season(s);
    a.modes = some<api::ModeRating>(s, 2, rating);
    a.total = small32(s);
    a.total_position = maybe(s, below(s, 2));
    a.nick_change_at = maybe(s, small(s));
    a.coins = below(s, 2);
    a.skin = opt_text(s);
    a.diamonds = small32(s);
    a.dynamite = opt_text(s);
    a.celebration = opt_text(s);
    a.frame = opt_text(s);
    a.tombstone = opt_text(s);
    a.emotes = texts(s);
    a.birth_year = maybe(s, static_cast<uint16_t>(below(s, 2)));
    a.race = static_cast<Race>(below(s, 4));
    a.all_time_peak = small32(s);
    a.races_unlocked = races(s);
    a.clan = emblem(s);
    a.pending_crates = below(s, 2);
    return a;
}

api::Profile profile(Draws& s) {
    api::Profile p;
    p.nick = text(s);
    p.season = season(s);
    p.modes = some<api::ModeRating>(s, 2, rating);
    p.total = small32(s);
    p.total_position = maybe(s, below(s, 2));
    // Three levels share one stream: the profile, its past seasons and the boards in each season.
    // A bent draw can thus fall in the innermost record.
    p.past = some<api::PastSeason>(s, 2, [](Draws& k) {
        return api::PastSeason{season(k), some<api::PastBoard>(k, 2, [](Draws& j) {
                                   return api::PastBoard{text(j), below(j, 2), small32(j),
                                                         small32(j)};
                               })};
    });
    p.stats = {below(s, 2), below(s, 2), below(s, 2), below(s, 2)};
    p.clan = emblem(s);
    p.race = static_cast<Race>(below(s, 4));
    return p;
}

api::BoardRow board_row(Draws& s) {
    return {below(s, 2), text(s), small32(s), emblem(s)};
}
api::LeaderboardPage board(Draws& s) {
    api::LeaderboardPage b;
    b.board = text(s);
    b.season = season(s);
    b.page = below(s, 2);
    b.pages = below(s, 2);
    b.rows = some<api::BoardRow>(s, 2, board_row);
    // A whole row is drawn each time, then kept or dropped by the coin.
    b.me = maybe(s, board_row(s));
    return b;
}

api::Presence presence(Draws& s) {
    using api::Presence;
    // A lambda, so that a mode is drawn only in the branches that hold one.
    const auto mode = [&] { return static_cast<Mode>(below(s, 6)); };
    // Offline and Online take no further draws, so about half of all presences are one of two
    // plain values and equal pairs come up often.
    switch (below(s, 4)) {
        case 0:
            return {Presence::Offline{}};
        case 1:
            return {Presence::Online{}};
        case 2:
            return {Presence::Lobby{text(s), mode(), static_cast<uint8_t>(below(s, 2)),
                                    static_cast<uint8_t>(below(s, 2))}};
        default:
            return {Presence::Playing{mode()}};
    }
}
api::FriendRequest request(Draws& s) {
    return {small(s), text(s)};
}
api::FriendsView friends(Draws& s) {
    api::FriendsView f;
    f.friends = some<api::Friend>(
        s, 2, [](Draws& k) { return api::Friend{small(k), text(k), presence(k), coin(k)}; });
    f.incoming = some<api::FriendRequest>(s, 2, request);
    f.outgoing = some<api::FriendRequest>(s, 2, request);
    return f;
}

api::MyClan clan(Draws& s) {
    api::MyClan m;
    // Without a clan, none of the fields inside are drawn and the stream goes straight on to the
    // requests. Bending this coin therefore changes nearly everything after it.
    if (coin(s)) {
        api::ClanView c;
        c.id = small(s);
        c.name = text(s);
        c.icon = static_cast<uint8_t>(below(s, 2));
        c.color = static_cast<uint8_t>(below(s, 2));
        c.open = coin(s);
        c.owner = small(s);
        c.members = some<api::ClanMember>(s, 2, [](Draws& k) {
            return api::ClanMember{small(k), text(k), below(k, 2), static_cast<Race>(below(k, 4)),
                                   opt_text(k)};
        });
        c.wins = below(s, 2);
        c.week_ends_at = small(s);
        // Each tier is two coins, so four different tiers exist and repeats are frequent.
        c.tiers = some<api::ClanTierView>(
            s, 2, [](Draws& k) { return api::ClanTierView{coin(k), coin(k)}; });
        c.requests = some<api::FriendRequest>(s, 2, request);
        m.clan = c;
    }
    m.requests = some<api::ClanBrief>(s, 2, [](Draws& k) {
        return api::ClanBrief{small(k),
                              text(k),
                              static_cast<uint8_t>(below(k, 2)),
                              static_cast<uint8_t>(below(k, 2)),
                              coin(k),
                              below(k, 2)};
    });
    m.wait_until = maybe(s, small(s));
    return m;
}

api::TrophyRoadView road(Draws& s) {
    api::TrophyRoadView r;
    r.all_time_peak = small32(s);
    r.season_peak = small32(s);
    r.season_id = small32(s);
    r.races_unlocked = races(s);
    // Each milestone draws its optional race, crate tier and item apart from the others, so any
    // mix of present and absent can occur.
    r.milestones = some<api::MilestoneView>(s, 2, [](Draws& k) {
        api::MilestoneView m;
        m.trophies = small32(k);
        m.scope = static_cast<api::TrophyScope>(below(k, 2));
        m.reached = coin(k);
        m.claimed = coin(k);
        m.race = maybe(k, static_cast<Race>(below(k, 4)));
        m.crate_tier = maybe(k, static_cast<api::CrateTier>(below(k, 4)));
        m.coins = below(k, 2);
        m.item_key = opt_text(k);
        return m;
    });
    r.pending_crates = below(s, 2);
    return r;
}

api::PassView pass(Draws& s) {
    api::PassView p;
    p.season = small32(s);
    p.xp = below(s, 2);
    p.level = static_cast<uint8_t>(below(s, 2));
    p.premium = coin(s);
    p.day_xp = below(s, 2);
    p.missions = some<api::MissionView>(s, 2, [](Draws& k) {
        api::MissionView m;
        m.period = static_cast<api::MissionPeriod>(below(k, 2));
        m.slot = static_cast<uint8_t>(below(k, 2));
        m.mission.tag = static_cast<MissionKindWireTag>(below(k, WIRE_MISSION_KINDS));
        // The mode is drawn for PlayMode alone; other missions keep the default, which their form
        // does not print.
        if (m.mission.tag == MissionKindWireTag::PlayMode)
            m.mission.mode = static_cast<Mode>(below(k, 6));
        m.goal = static_cast<uint16_t>(below(k, 2));
        m.progress = static_cast<uint16_t>(below(k, 2));
        m.done = coin(k);
        return m;
    });
    p.coins = below(s, 2);
    p.diamonds = small32(s);
    return p;
}

api::PacksView packs(Draws& s) {
    api::PacksView p;
    p.enabled = coin(s);
    p.packs = some<api::PackView>(s, 2, [](Draws& k) {
        return api::PackView{text(k), below(k, 2), below(k, 2), text(k), below(k, 2), coin(k)};
    });
    p.test = coin(s);
    p.web = coin(s);
    p.play = coin(s);
    // The two amounts are drawn before the coin that decides whether there is a limit.
    p.limit = maybe(s, api::MonthLimit{below(s, 2), below(s, 2)});
    p.birth_year_needed = coin(s);
    return p;
}

api::ShopView shop(Draws& s) {
    api::ShopView v;
    v.coins = below(s, 2);
    v.diamonds = small32(s);
    v.owned = texts(s);
    v.equipped = opt_text(s);
    v.dynamite = opt_text(s);
    v.celebration = opt_text(s);
    v.frame = opt_text(s);
    v.tombstone = opt_text(s);
    v.emotes = texts(s);
    v.disabled = texts(s);
    v.offers = some<api::Offer>(s, 2, [](Draws& k) {
        // The price and the optional full price come from separate draws, so an offer with equal
        // amounts is told from one with no full price.
        return api::Offer{text(k), static_cast<api::Currency>(below(k, 2)), below(k, 2),
                          maybe(k, below(k, 2))};
    });
    v.prices_change_at = maybe(s, small(s));
    v.offers_end_at = maybe(s, small(s));
    v.gifts_left = maybe(s, static_cast<uint8_t>(below(s, 2)));
    v.race = static_cast<Race>(below(s, 4));
    v.races_unlocked = races(s);
    return v;
}

// The texts and numbers beside each other draw from the same small ranges, so two fields swapped
// or left out in the form are likely to show.
api::LevelCard card(Draws& s) {
    api::LevelCard c;
    c.codigo = text(s);
    c.nome = text(s);
    c.autor = text(s);
    c.chave = text(s);
    c.tipo = text(s);
    c.modos = texts(s);
    c.truques = texts(s);
    c.simetrico = coin(s);
    c.vagas = small32(s);
    c.estrelas_soma = small32(s);
    c.estrelas_n = small32(s);
    c.dificuldade = maybe(s, small32(s));
    c.dificuldade_do_criador = coin(s);
    c.etiquetas = texts(s);
    c.jogadores = small32(s);
    c.jogadores_semana = small32(s);
    c.partidas = small32(s);
    c.vitorias = small32(s);
    c.destaque = coin(s);
    c.publicado = small(s);
    c.atualizado = small(s);
    c.corpo = opt_text(s);
    c.preview = opt_text(s);
    return c;
}

api::LevelDetail level(Draws& s) {
    api::LevelDetail d;
    d.card = card(s);
    d.descricao = text(s);
    d.etiquetas_sugeridas = texts(s);
    d.ja_joguei = coin(s);
    d.sou_autor = coin(s);
    d.estado = text(s);
    d.dificuldade_sugerida = maybe(s, small32(s));
    // Here the coin comes first, so an absent vote takes no draws, unlike maybe, which draws the
    // value anyway.
    if (coin(s)) d.seu_voto = api::VoteRequest{small32(s), maybe(s, small32(s)), texts(s)};
    if (coin(s)) d.baseado_em = api::LevelRef{text(s), text(s)};
    return d;
}

api::Published published(Draws& s) {
    return {text(s), some<api::LevelProblem>(s, 2, [](Draws& k) {
                // The position is a pair of numbers under one option: both are present or neither
                // is.
                return api::LevelProblem{
                    text(k), maybe(k, std::array<uint32_t, 2>{below(k, 2), below(k, 2)}), coin(k)};
            })};
}

api::ClaimTrophyResult claim(Draws& s) {
    api::ClaimTrophyResult c;
    // The road is a full record of its own, so this value also covers each milestone nested in the
    // answer to a claim.
    c.road = road(s);
    c.coins = below(s, 2);
    // The crate is built only after its coin comes up true.
    if (coin(s))
        c.crate_created = api::CrateView{
            small(s),    static_cast<api::CrateTier>(below(s, 4)), text(s), below(s, 2),
            opt_text(s), maybe(s, static_cast<Race>(below(s, 4))), small(s)};
    c.unlocked_race = maybe(s, static_cast<Race>(below(s, 4)));
    c.item_granted = opt_text(s);
    c.duplicate_coins = below(s, 2);
    c.already_claimed = coin(s);
    return c;
}

api::OpenCrateResult opened(Draws& s) {
    api::OpenCrateResult o;
    // The amounts are small numbers drawn apart from each other, so a form that printed one of
    // them in place of another would give equal texts for different results.
    o.id = small(s);
    o.tier = static_cast<api::CrateTier>(below(s, 4));
    o.coins = below(s, 2);
    o.duplicate_coins = below(s, 2);
    o.total_coins = below(s, 2);
    o.balance = below(s, 2);
    o.item_key = opt_text(s);
    o.duplicate_converted = coin(s);
    o.race = maybe(s, static_cast<Race>(below(s, 4)));
    o.already_opened = coin(s);
    return o;
}

api::ApiError api_error(Draws& s) {
    // The bound is the count of codes, so a code drawn here is always below it. The three optional
    // parts vary with any code.
    return {static_cast<api::ApiErrorCode>(below(s, api::API_ERROR_CODES)), maybe(s, below(s, 2)),
            maybe(s, static_cast<uint8_t>(below(s, 2))), maybe(s, small(s))};
}

// Draws many values of one kind from a small space, so that equal and nearly equal pairs both
// occur, and checks every pair of them.
// Returns the number of equal pairs met.
template <class T, class Make>
size_t check_pairs(uint64_t seed, Make make, int count) {
    // One stream runs through all the values, so each depends on the draws taken by those before
    // it.
    Draws draws{seed};
    std::vector<T> values;
    std::vector<std::string> forms;
    for (int i = 0; i < count; ++i) {
        values.push_back(make(draws));
        forms.push_back(form(values.back()));
        EXPECT_EQ(forms.back().find('\n'), std::string::npos) << forms.back();
        // Making the form a second time must give the same text, or comparing forms would say
        // nothing about the values.
        EXPECT_EQ(form(values.back()), forms.back());
    }
    size_t equal = 0;
    // Each pair is met once, with j starting past i: 300 values make 44850 pairs.
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j) {
            const bool same = values[i] == values[j];
            equal += same;
            // Fails in both directions: equal values with different forms, and different values
            // with the same form.
            if (same != (forms[i] == forms[j])) {
                ADD_FAILURE() << "equal values " << same << ":\n" << forms[i] << "\n" << forms[j];
                // Stops at the first bad pair, since one field missing from a form would otherwise
                // be reported for a great many pairs.
                return equal;
            }
        }
    return equal;
}

// Draws values and, for each, every value one bent draw away from it: a field the form leaves
// out shows as two different values with one form, however deep the field.
template <class T, class Make>
void check_neighbours(uint64_t seed, Make make, int count) {
    for (int i = 0; i < count; ++i) {
        // Each value has its own seed, so it can be made again without replaying the ones before
        // it.
        Draws first{seed + static_cast<uint64_t>(i)};
        const T value = make(first);
        const std::string shown = form(value);
        EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
        // The first run has already set the number of draws, so k reaches each of its draws
        // exactly once, starting from 0.
        for (uint64_t k = 0; k < first.drawn; ++k) {
            // Same seed, with draw k bent: the draws before k repeat exactly, so both values agree
            // up to that place.
            Draws again{seed + static_cast<uint64_t>(i), k};
            const T other = make(again);
            // A bent draw may still give an equal value, for instance in an option that was
            // dropped, so equality is worked out and not assumed to be false.
            if ((value == other) != (shown == form(other))) {
                ADD_FAILURE() << "draw " << k << " of value " << i << ":\n"
                              << shown << "\n"
                              << form(other);
                return;
            }
        }
    }
}

TEST(DebugTextRandom, FormsTellValuesApart) {
    // The result is ignored for rooms and members: their space is so large that an equal pair
    // cannot be counted on.
    check_pairs<RoomView>(1, room, 300);
    check_pairs<MemberView>(2, member, 400);
    // The small spaces meet equal values often, so both directions are tried.
    EXPECT_GT(check_pairs<DisconnectReason>(3, reason, 300), 0u);
    EXPECT_GT(check_pairs<QueueStatus>(4, queue, 300), 0u);
    // The empty option joins the draws here, so None is compared with itself and with the forms of
    // real reasons.
    EXPECT_GT(
        check_pairs<std::optional<DisconnectReason>>(
            5, [](Draws& s) { return coin(s) ? std::optional(reason(s)) : std::nullopt; }, 200),
        0u);
}

TEST(DebugTextRandom, FormsTellNeighboursApart) {
    // The numbers are first seeds. Forty values use forty seeds in a row, so starts set 100 apart
    // do not overlap.
    check_neighbours<RoomView>(100, room, 40);
    check_neighbours<QueueStatus>(200, queue, 40);
    check_neighbours<DisconnectReason>(300, reason, 40);
    check_neighbours<api::Account>(1100, account, 40);
    check_neighbours<api::Profile>(1200, profile, 40);
    check_neighbours<api::LeaderboardPage>(1300, board, 40);
    check_neighbours<api::FriendsView>(1400, friends, 40);
    check_neighbours<api::MyClan>(1500, clan, 40);
    check_neighbours<api::TrophyRoadView>(1600, road, 40);
    check_neighbours<api::PassView>(1700, pass, 40);
    check_neighbours<api::PacksView>(1800, packs, 40);
    check_neighbours<api::ShopView>(1900, shop, 40);
    // The detail holds a whole level card, so the card's fields are checked through it.
    check_neighbours<api::LevelDetail>(2000, level, 40);
    check_neighbours<api::ClaimTrophyResult>(2100, claim, 40);
    check_neighbours<api::OpenCrateResult>(2200, opened, 40);
    check_neighbours<api::Published>(2300, published, 40);
    check_neighbours<api::ApiError>(2400, api_error, 40);
}

TEST(DebugTextRandom, ApiFormsTellValuesApart) {
    // The small spaces meet equal values often, so both directions are tried.
    EXPECT_GT(check_pairs<api::Presence>(23, presence, 200), 0u);
    EXPECT_GT(check_pairs<api::Published>(24, published, 200), 0u);
    EXPECT_GT(check_pairs<api::ApiError>(25, api_error, 400), 0u);
    // No equal pair is demanded of the pass, whose many fields make one unlikely; the run still
    // compares every pair.
    check_pairs<api::PassView>(17, pass, 300);
}

}  // namespace
}  // namespace dunavrel_client::debug_text
