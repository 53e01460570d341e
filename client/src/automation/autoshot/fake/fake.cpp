// The fake account, clan, friends, profile and leaderboards, and where the run puts them.
#include "client/src/automation/autoshot/fake/fake.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "client/src/automation/autoshot/fake/rooms.hpp"
#include "client/src/automation/autoshot/fake/shop.hpp"
#include "client/src/automation/autoshot/fake_maps/fake_maps.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::autoshot::fake {

namespace {

using api::ApiRequest;
using api::ApiResult;
using dunavrel_core::Mode;

constexpr std::string_view FAKE_LOG_TARGET = "dunavrel_client::autoshot::fake";

// fake_friends and fake_board_page index this list modulo a literal 16, so its length and those
// literals have to change together; a shorter list would be read past its end.
constexpr std::array<std::string_view, 16> NAMES = {
    "Ana",  "Bia",  "Caio", "Davi", "Edu",  "Fabi", "Gui", "Hugo",
    "Iara", "Juca", "Lia",  "Malu", "Nina", "Otto", "Pia", "Rui",
};

// fake_season counts back from this start in whole season lengths, and the same value closes
// season 2 in the season list, so the two seasons meet without a gap.
constexpr std::int64_t CURRENT_SEASON_START = 1790000000;
constexpr std::int64_t SEASON_LENGTH = 4838400;
constexpr std::int32_t CURRENT_SEASON = 3;
// Both the page count reported with each board and the highest page that board_page_of_word lets
// through.
constexpr std::uint32_t BOARD_PAGES = 7;

// The board ids of the board codes 0-4.
constexpr std::array<std::string_view, 5> BOARD_IDS = {"classic", "deathmatch", "gold", "paint",
                                                       "battle_royale"};

// The arguments go into ModeRating by position, so their order here has to follow the order of its
// fields.
api::ModeRating rating(std::string_view mode, std::int32_t points,
                       std::optional<std::uint32_t> position, std::int32_t peak, std::int32_t floor,
                       std::uint8_t shield, std::uint32_t games, std::uint32_t wins) {
    return api::ModeRating{std::string(mode), points, position, peak, floor, shield, games, wins};
}

api::Presence lobby(std::string_view code, Mode mode, std::uint8_t members, std::uint8_t capacity) {
    return api::Presence{api::Presence::Lobby{std::string(code), mode, members, capacity}};
}

// The % of C++ keeps the sign of the dividend, and a negative result cast to an index would be
// huge. For a positive b this stays in 0 to b - 1: floor_mod(-6, 16) goes from -6 to 10.
std::int64_t floor_mod(std::int64_t a, std::int64_t b) {
    return ((a % b) + b) % b;
}

// Board rows at even positions have no clan emblem. Odd ones derive both values from the position,
// so a row looks the same on every build: position 7 gives 7 and 1. Positions are expected to be
// positive, as the results are cast to unsigned bytes.
std::optional<api::ClanEmblem> emblem_at(std::int64_t position) {
    if (position % 2 == 0) return std::nullopt;
    return api::ClanEmblem{static_cast<std::uint8_t>(position % 10),
                           static_cast<std::uint8_t>(position % 6)};
}

// Each request gets an answer, a transport failure, rather than an empty optional. The other two
// responders fall back on this one.
std::optional<ApiResult> refuse_every_request(const ApiRequest&) {
    return api::failed({api::ApiFailure::Transport{}});
}

std::optional<ApiResult> maps_or_refuse(const ApiRequest& request) {
    // An empty optional means that the map responder does not handle this kind of request; only
    // then is it refused.
    if (auto answer = fake_maps::fake_featured_maps(request)) return answer;
    return refuse_every_request(request);
}

// The ranked screen reads the account again as it opens, and shows a failed read as an error.
std::optional<ApiResult> account_or_refuse(const ApiRequest& request) {
    // A responder receives nothing but the request, so the account is rebuilt here without the
    // birth word and carries the birth year that fake_account sets by default.
    if (request.as<ApiRequest::GetAccount>() != nullptr)
        return ApiResult{ApiResult::AccountReply{fake_account(std::nullopt)}};
    return refuse_every_request(request);
}

}  // namespace

// The span views a constant array with static storage, so callers may keep it.
std::span<const std::string_view> fake_names() {
    return NAMES;
}

// A variable that is unset and one that is not valid UTF-8 look alike to the caller. A variable
// set to an empty text still comes back as a value, which is why several callers test for empty as
// well.
std::optional<std::string> read_env_option(const dunavrel_core::env::Environment& env,
                                           std::string_view name) {
    auto value = dunavrel_core::env::read_env_direct(env, name);
    if (!value || !dunavrel_core::is_valid_utf8(*value)) return std::nullopt;
    return value;
}

api::SeasonInfo fake_season(std::int32_t id) {
    api::SeasonInfo season;
    season.id = id;
    season.name = "Temporada " + std::to_string(id);
    // Season 2 lies one length back: 1790000000 - 4838400 = 1785161600. The end is not set here;
    // callers that show a finished season fill it in themselves.
    season.starts_at = CURRENT_SEASON_START - (CURRENT_SEASON - id) * SEASON_LENGTH;
    return season;
}

// Newest first. The current season is the one entry whose end is not filled in.
std::vector<api::SeasonInfo> fake_season_list() {
    api::SeasonInfo second = fake_season(2);
    second.ends_at = CURRENT_SEASON_START;
    api::SeasonInfo first = fake_season(1);
    first.ends_at = 1780000000;
    return {fake_season(CURRENT_SEASON), second, first};
}

api::Account fake_account(const std::optional<std::string>& birth) {
    api::Account account;
    account.id = 1;
    account.nick = OWN_NICK;
    account.email = FAKE_EMAIL;
    account.season = fake_season(CURRENT_SEASON);
    // The gold rating has no position on purpose of the data: fake_board_page takes that as
    // unranked and builds the gold board without a row for the player.
    account.modes = {
        rating("classic", 747, 41, 807, 600, 0, 36, 9),
        rating("deathmatch", 1874, 3, 1934, 0, 2, 120, 30),
        rating("gold", 130, std::nullopt, 130, 0, 0, 3, 0),
        rating("paint", 1010, 12, 1070, 0, 0, 44, 11),
        rating("battle_royale", 520, 12, 520, 0, 0, 18, 4),
    };
    account.total = 0;
    // Summed from the ratings above so that the total cannot drift from them: 747 + 1874 + 130 +
    // 1010 + 520 = 4281. fake_board_page uses this sum as the player's points on the total board.
    for (const api::ModeRating& mode : account.modes) account.total += mode.points;
    account.total_position = 4;
    account.nick_change_at = 1793491200;
    account.coins = 1240;
    account.skin = "caramelo";
    account.diamonds = 340;
    // An empty optional compares unequal to "none", so a run without the birth switch gets the
    // year too. Only the word "none" leaves the birth year unset.
    if (birth != "none") account.birth_year = 1998;
    account.race = api::Race::Humano;
    account.all_time_peak = 1874;
    account.races_unlocked = {api::Race::Humano, api::Race::Goblin, api::Race::Anao,
                              api::Race::Esqueleto};
    account.clan = api::ClanEmblem{3, 0};
    account.pending_crates = 1;
    return account;
}

// The word picks the player's standing: "none" gives no clan but one request to join, "member" a
// clan owned by somebody else, and anything else, no word included, a clan the player owns.
api::MyClan fake_clan(const std::optional<std::string>& word) {
    api::MyClan mine;
    if (word == "none") {
        mine.requests.push_back(api::ClanBrief{2, "Picaretas de Ouro", 0, 0, false, 18});
        return mine;
    }
    // The same id as fake_account gives the player. Ownership and the player's own member row both
    // rest on it.
    constexpr std::int64_t own_id = 1;
    api::ClanView clan;
    clan.id = 1;
    clan.name = "Os Zovuruzs";
    clan.icon = 3;
    clan.color = 0;
    clan.open = false;
    // Id 2 is Tito in the member list below, so the owner is a listed member in either case.
    clan.owner = word == "member" ? 2 : own_id;
    clan.wins = 97;
    clan.week_ends_at = 1796612400;
    clan.tiers = {{true, true}, {true, true}, {false, false}};
    clan.requests = {api::FriendRequest{7, "Gil"}};
    const struct {
        std::int64_t id;
        std::string_view nick;
        std::uint32_t wins;
        api::Race race;
    } members[] = {
        {own_id, OWN_NICK, 14, static_cast<api::Race>(own_id % 4)},
        {2, "Tito", 22, api::Race::Anao},
        {3, "Nara", 9, api::Race::Esqueleto},
        {4, "Duda", 0, api::Race::Humano},
    };
    for (const auto& m : members) {
        std::optional<std::string> skin;
        // The same skin as in fake_account. The other members keep an empty skin.
        if (m.id == own_id) skin = "caramelo";
        clan.members.push_back(api::ClanMember{m.id, std::string(m.nick), m.wins, m.race, skin});
    }
    mine.clan = std::move(clan);
    return mine;
}

// "empty" gives no friends and no requests, "many" a list of forty, and any other word or none the
// six hand-written friends, which cover offline, online, playing, an open lobby and a full one.
api::FriendsView fake_friends(const std::optional<std::string>& word) {
    api::FriendsView view;
    if (word == "empty") return view;
    if (word == "many") {
        for (std::int64_t i = 0; i < 40; ++i) {
            api::Friend pal;
            pal.id = 100 + i;
            // The names start over after sixteen friends, and the appended index keeps the nicks
            // distinct: friend 0 is "Ana0" and friend 16 is "Ana16".
            pal.nick = std::string(NAMES[static_cast<std::size_t>(i % 16)]) + std::to_string(i);
            // Gifts are off for ids divisible by three, the first being 102, so the long list
            // shows both states.
            pal.gift_ok = pal.id % 3 != 0;
            // Remainders 3 and 4 both reach the default, so of the forty friends eight are in a
            // lobby, eight online, eight playing and sixteen offline.
            switch (i % 5) {
                case 0:
                    pal.presence = lobby("K7MP", Mode::Deathmatch, 2, 4);
                    break;
                case 1:
                    pal.presence = api::Presence{api::Presence::Online{}};
                    break;
                case 2:
                    pal.presence = api::Presence{api::Presence::Playing{Mode::Paint}};
                    break;
                default:
                    pal.presence = api::Presence{api::Presence::Offline{}};
                    break;
            }
            view.friends.push_back(std::move(pal));
        }
        view.incoming = {{1, "Kiko"}, {2, "Lola"}};
        view.outgoing = {{3, "Mara"}};
        return view;
    }
    view.friends = {
        {10, "Bela", api::Presence{api::Presence::Offline{}}, true},
        {11, "Caco", lobby("K7MP", Mode::Deathmatch, 2, 4), true},
        {12, "Dora", api::Presence{api::Presence::Online{}}, false},
        {13, "Enzo", api::Presence{api::Presence::Playing{Mode::Paint}}, true},
        {14, "Fifi", lobby("AB2C", Mode::Classic, 4, 4), true},
        {15, "Gabi", api::Presence{api::Presence::Offline{}}, false},
    };
    view.incoming = {{20, "Hana"}, {21, "Igor Pires"}};
    view.outgoing = {{22, "Joca"}};
    return view;
}

online_ui::KeptInvite fake_kept_invite() {
    return online_ui::KeptInvite{1, "Tom", "K7MP", Mode::BattleRoyale, 1000000000.0f};
}

// A word that matches none of the four, the empty one included, gives the lobby invite, so there
// is a notice to show for any input.
invite_toast::Notice fake_toast(std::string_view word) {
    using Notice = invite_toast::Notice;
    if (word == "gift") return Notice{Notice::Gift{"Tom", "lobisomem"}};
    if (word == "coins") return Notice{Notice::Coins{50}};
    if (word == "request") return Notice{Notice::Request{"Kiko"}};
    if (word == "accepted") return Notice{Notice::Accepted{"Lucas"}};
    return Notice{Notice::Invite{0, "Tom", "K7MP", Mode::Deathmatch}};
}

api::TrophyRoadView fake_trophy_road() {
    using api::CrateTier;
    using api::Race;
    using api::TrophyScope;
    // The order of the rows matters: the loop below marks milestones as reached and claimed by
    // their index, not by their trophies. Each row holds its trophies, scope, race, crate tier,
    // coins and item, with nullopt for a reward it lacks.
    const struct {
        std::int32_t trophies;
        TrophyScope scope;
        std::optional<Race> race;
        std::optional<CrateTier> crate;
        std::uint32_t coins;
        std::optional<std::string_view> item;
    } milestones[] = {
        {100, TrophyScope::Permanent, Race::Goblin, std::nullopt, 0, std::nullopt},
        {200, TrophyScope::Permanent, std::nullopt, CrateTier::Wood, 100, std::nullopt},
        {300, TrophyScope::Permanent, Race::Anao, std::nullopt, 0, std::nullopt},
        {450, TrophyScope::Permanent, std::nullopt, std::nullopt, 100, "emote_trilha_boom"},
        {600, TrophyScope::Permanent, std::nullopt, CrateTier::Iron, 150, std::nullopt},
        {800, TrophyScope::Permanent, std::nullopt, CrateTier::Iron, 200, "moldura_trilha"},
        {1000, TrophyScope::Permanent, std::nullopt, std::nullopt, 200, "emote_trilha_liga"},
        {1200, TrophyScope::Permanent, std::nullopt, CrateTier::Gold, 300, "comemoracao_trilha"},
        {1600, TrophyScope::Permanent, std::nullopt, CrateTier::Kovarn, 500, "explorador_trilha"},
        {1000, TrophyScope::Seasonal, std::nullopt, CrateTier::Gold, 400, std::nullopt},
        {2400, TrophyScope::Seasonal, std::nullopt, CrateTier::Kovarn, 600, std::nullopt},
    };
    api::TrophyRoadView road;
    // Has to agree with the claimed rows: Goblin is the reward of the first one. Anao, at 300
    // trophies, is reached but not claimed, and so is not listed.
    road.races_unlocked = {Race::Humano, Race::Goblin};
    for (std::size_t i = 0; i < std::size(milestones); ++i) {
        const auto& m = milestones[i];
        api::MilestoneView view;
        view.trophies = m.trophies;
        view.scope = m.scope;
        // The first five rows run up to 600 trophies, which fits the peak of 700 set below, short
        // of the next row at 800. With two claimed, rows three to five show the state in between,
        // reached with the reward still waiting.
        view.reached = i < 5;
        view.claimed = i < 2;
        view.race = m.race;
        view.crate_tier = m.crate;
        view.coins = m.coins;
        if (m.item) view.item_key = std::string(*m.item);
        road.milestones.push_back(std::move(view));
    }
    road.all_time_peak = 700;
    road.season_peak = 640;
    road.season_id = CURRENT_SEASON;
    road.pending_crates = 1;
    return road;
}

api::PastSeason fake_past_season(std::int32_t id, const std::array<std::int32_t, 4>& points) {
    api::PastSeason past;
    past.season = fake_season(id);
    past.season.ends_at = CURRENT_SEASON_START;
    constexpr std::array<std::uint32_t, 4> positions = {3, 10, 17, 24};
    // Four boards, although BOARD_IDS has five: battle_royale, the last, is left out of past
    // seasons. The final value of each board is its points plus 40, so 1320 is paired with 1360.
    for (std::size_t i = 0; i < 4; ++i)
        past.boards.push_back(
            api::PastBoard{std::string(BOARD_IDS[i]), positions[i], points[i], points[i] + 40});
    return past;
}

// Season, ratings, totals, clan and race are copied from the account, so the profile agrees with
// the other screens built from it. Only the nick is the caller's choice.
api::Profile fake_profile(const api::Account& account, std::string nick) {
    api::Profile profile;
    profile.nick = std::move(nick);
    profile.season = account.season;
    profile.modes = account.modes;
    profile.total = account.total;
    profile.total_position = account.total_position;
    profile.clan = account.clan;
    profile.race = account.race;
    profile.stats = api::Stats{203, 71, 480, 318};
    profile.past = {fake_past_season(2, {1320, 1810, 540, 960}),
                    fake_past_season(1, {610, 1105, 220, 700})};
    return profile;
}

// Builds ten rows along a straight line of points that passes through the player's own place, so
// neighbouring pages join without a jump. The page counts from 1; page 0 would give positions
// below 1, and board_page_of_word rules it out.
api::LeaderboardPage fake_board_page(const api::Account& account, std::uint8_t board,
                                     std::uint32_t page) {
    api::LeaderboardPage out;
    out.season = fake_season(CURRENT_SEASON);
    out.page = page;
    out.pages = BOARD_PAGES;
    // These values serve a board on which the player has no place: 1500 points at position 1,
    // falling by 41 a row. The branches below replace them with the player's own figures.
    std::int64_t step = 41;
    std::int64_t own_position = 1;
    std::int64_t own_points = 1500;
    bool ranked = false;
    if (board == online_ui::BOARD_TOTAL) {
        out.board = "total";
        step = 210;
        own_position = account.total_position.value_or(4);
        own_points = account.total;
        ranked = true;
    } else if (board < BOARD_IDS.size()) {
        out.board = BOARD_IDS[board];
        // A mode counts as ranked only if the account has a rating for it and that rating has a
        // position. The board's name is set either way.
        const auto found = std::ranges::find(account.modes, out.board, &api::ModeRating::mode);
        if (found != account.modes.end() && found->position) {
            own_position = *found->position;
            own_points = found->points;
            ranked = true;
        }
    }
    for (std::int64_t i = 0; i < 10; ++i) {
        // Page 1 covers positions 1 to 10, page 2 covers 11 to 20.
        const std::int64_t p = 10 * static_cast<std::int64_t>(page) - 9 + i;
        api::BoardRow row;
        row.position = static_cast<std::uint32_t>(p);
        // On the classic board the player is 41st with 747 points, so the first row gets 747 + 40
        // * 41 = 2387. Further down the line would pass below zero, and the max holds it there: on
        // the deathmatch board position 49 works out at 1874 - 46 * 41 = -12 and shows 0.
        row.points = static_cast<std::int32_t>(
            std::max<std::int64_t>(0, own_points + (own_position - p) * step));
        // The index equals the position less one, modulo 16, so the names run on across pages:
        // page 2 starts at 0 + 6 - 12 = -6, which floor_mod turns into 10, "Lia", at position 11.
        // The player's nick replaces the name at the player's own place.
        row.nick = ranked && p == own_position
                       ? std::string(OWN_NICK)
                       : std::string(NAMES[static_cast<std::size_t>(
                             floor_mod(i + 6 - 6 * static_cast<std::int64_t>(page), 16))]);
        row.clan = emblem_at(p);
        out.rows.push_back(std::move(row));
    }
    // The player's row is sent with whichever page is asked for, even when the place is elsewhere:
    // position 41 on the classic board belongs to page 5 but comes with page 1 too.
    if (ranked) {
        out.me = api::BoardRow{static_cast<std::uint32_t>(own_position), std::string(OWN_NICK),
                               static_cast<std::int32_t>(std::max<std::int64_t>(0, own_points)),
                               emblem_at(own_position)};
    }
    return out;
}

std::uint8_t board_of_word(const std::optional<std::string>& word) {
    const std::uint8_t code = dunavrel_protocol::ranked_mode_from_id(word.value_or(""));
    // The conditional applies to the whole test before it: a code is kept if it is the total board
    // or an index into BOARD_IDS, and any other becomes 0, the classic board.
    return code == online_ui::BOARD_TOTAL || code < BOARD_IDS.size() ? code : 0;
}

std::uint32_t board_page_of_word(const std::optional<std::string>& word) {
    const auto page = word ? parse_u64(*word) : std::nullopt;
    if (!page || *page == 0) return 1;
    // The cap is applied in 64 bits, before the cast, so a huge number becomes the last page
    // instead of wrapping. "99" gives 7, while "0" and a text that is no number give 1.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(*page, BOARD_PAGES));
}

api::FakeResponder offline_responder(OfflineAnswers answers) {
    switch (answers) {
        case OfflineAnswers::Maps:
            return &maps_or_refuse;
        case OfflineAnswers::Account:
            return &account_or_refuse;
        case OfflineAnswers::None:
            break;
    }
    // Reached for None and for a value outside the enum, so the result is never a null pointer.
    return &refuse_every_request;
}

std::string server_host(std::string_view server_url) {
    const std::string base = api::http_base_url(server_url);
    std::string_view rest = base;
    if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    // Drops any user part. The last "@" is taken because an earlier one may belong to the user
    // part itself.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest.remove_prefix(at + 1);
    // An IPv6 host is written in brackets and holds colons of its own, so it has to be handled
    // before the cut at the first colon below. If the closing bracket is missing, all that follows
    // the opening one is returned.
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        return std::string(close == std::string_view::npos ? rest.substr(1)
                                                           : rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

api::FakeResponder live_responder(std::string_view server_url) {
    const std::string host = server_host(server_url);
    if (!host.empty() && dunavrel_protocol::is_loopback_host(host)) return nullptr;
    return &refuse_every_request;
}

// Fills in the signed-in records first, then what the one named screen needs, and last sets the
// responder for the run. The order counts: a screen's branch may build on the account data already
// placed, and a screen name that matches no branch still gets that data and the responder.
void build_fake_data(dunavrel_engine::World& world, settings::Settings& settings,
                     const FakeDataInput& input) {
    // The pointer is dereferenced without a test, so the caller has to set it and keep the
    // environment alive during the call.
    const dunavrel_core::env::Environment& env = *input.env;
    const auto option = [&env](std::string_view name) { return read_env_option(env, name); };
    const std::string& screen = input.screen;
    if (input.account) settings.account_token = std::string(FAKE_TOKEN);
    // A world without the online menu (a test's) takes the records nowhere.
    online_ui::OnlineUi scratch;
    auto handle = world.get_resource_mut<online_ui::OnlineUi>();
    online_ui::OnlineUi& online = handle ? *handle : scratch;
    // Read once and handed to each place that builds an account, so the account, shop, profile and
    // leaderboard data agree on it.
    const std::optional<std::string> birth = option("KOVARN_AUTOSHOT_BIRTH");
    if (input.account) {
        online.account = fake_account(birth);
        online.my_clan = fake_clan(option("KOVARN_AUTOSHOT_CLAN"));
        const auto friends_word = option("KOVARN_AUTOSHOT_FRIENDS");
        online.social.friends = fake_friends(friends_word);
        // As if the list had just come in: the screens do not ask for it again at once.
        online.social.friends_request = online_ui::FriendsAsk{0.0f, 0};
        online.social.invites = {fake_kept_invite()};
        // The kept invite stays on the online and friends screens alone, and there only if the
        // friends word is not "empty". With no friends word it stays.
        if (!((screen == "online" || screen == "friends") && friends_word != "empty"))
            online.social.invites.clear();
        // Any text that is not empty turns the prices on; the text itself is not used.
        if (const auto prices = option("KOVARN_AUTOSHOT_PRICES"); prices && !prices->empty())
            online.shop_view = fake_shop_view(input.now);
    }
    // The looks are applied with or without an account, as they belong to the settings.
    if (const auto skin = option("KOVARN_AUTOSHOT_SKIN")) settings.looks.skin = *skin;
    if (const auto wear = option("KOVARN_AUTOSHOT_WEAR")) inputs::wear_pieces(settings, *wear);

    if (screen == "shop") {
        stage_shop(
            online, settings, input.account,
            ShopSwitches{option("KOVARN_AUTOSHOT_PART"), option("KOVARN_AUTOSHOT_PACKS"), birth,
                         option("KOVARN_AUTOSHOT_DIAMONDS"), option("KOVARN_AUTOSHOT_SHORT"),
                         option("KOVARN_AUTOSHOT_SKIN"), option("KOVARN_AUTOSHOT_PASS")},
            input.now);
    } else if (screen == "privatelobby" || screen == "roomrules" || screen == "rankedlobby") {
        const bool ranked = screen == "rankedlobby";
        // Set for all three room screens, so a private lobby also clears the flag.
        online.ranked_lobby = ranked;
        if (auto link = world.get_resource_mut<net::Net>()) {
            link->rules.room = fake_room(
                ranked,
                RoomSwitches{option("KOVARN_AUTOSHOT_ROOM"), option("KOVARN_AUTOSHOT_SEARCHING"),
                             option("KOVARN_AUTOSHOT_MAP"), option("KOVARN_AUTOSHOT_GUEST"),
                             option("KOVARN_AUTOSHOT_READY")});
            if (ranked) {
                link->matched_at = FAKE_FOUND_AT;
                link->matched_mode = FAKE_FOUND_MARK;
            }
        }
    } else if (screen == "ranked" || screen == "searching") {
        // Read outside the account test because the search queue below needs the modes for a
        // signed-out run as well.
        const auto modes = option("KOVARN_AUTOSHOT_MODES");
        if (input.account) {
            if (modes && !modes->empty()) choose_ranked_modes(online.ranked_choice, *modes);
            const auto pass = option("KOVARN_AUTOSHOT_PASS");
            // "none" marks the pass as unavailable. Any other word goes to fake_pass, and an unset
            // or empty one counts as "free".
            if (pass == "none") {
                online.shop.pass.unavailable = true;
            } else {
                online.shop.pass.view = fake_pass(pass && !pass->empty() ? *pass : "free");
                // The largest finite float, so no clock reading is later than this fetch time.
                online.shop.pass.fetched = std::numeric_limits<float>::max();
            }
        }
        if (auto link = world.get_resource_mut<net::Net>()) {
            if (screen == "searching") {
                const auto found = option("KOVARN_AUTOSHOT_FOUND");
                fake_ranked_queue(online, *link, listed_modes(modes), found && !found->empty());
            } else {
                // The fake account is no server's: a link to one would only fail, and the
                // screen would show its error over the fake ratings.
                hold_fake_link(*link);
            }
        }
    } else if (screen == "login") {
        const auto step = option("KOVARN_AUTOSHOT_LOGIN");
        // Any word other than "code" and "nick", or none at all, opens the first step, the e-mail.
        online.login.step = step == "code"   ? online_ui::LoginStep::Code
                            : step == "nick" ? online_ui::LoginStep::Nick
                                             : online_ui::LoginStep::Email;
        online.login.email = FAKE_EMAIL;
        if (online.login.step == online_ui::LoginStep::Nick) online.login.nick = OWN_NICK;
    } else if (screen == "account") {
        // Without one of the two words the account screen opens with no code being asked for and
        // no notice. Each flow sets its notice along with it, and both notices name the address
        // concerned.
        const auto flow = option("KOVARN_AUTOSHOT_FLOW");
        if (flow == "email") {
            online.account_ui.flow = online_ui::AccountEmailCode{std::string(FAKE_NEW_EMAIL)};
            online.notice = online_ui::Notice{
                inputs::account_notice(settings.lang, texts::AccountText::EmailChangeCode,
                                       FAKE_NEW_EMAIL),
                online_ui::NOTICE_INFO};
        } else if (flow == "delete") {
            online.account_ui.flow = online_ui::AccountDeleteCode{};
            online.notice = online_ui::Notice{
                inputs::account_notice(settings.lang, texts::AccountText::DeleteAccountCode,
                                       fake_account(birth).email),
                online_ui::NOTICE_WARNING};
        }
    } else if (screen == "trophyroad") {
        online.trophy_road = fake_trophy_road();
    } else if (screen == "profile") {
        auto nick = option("KOVARN_AUTOSHOT_PROFILE");
        // From here on the nick holds a value, which the two dereferences below rely on.
        if (!nick || nick->empty()) nick = std::string(OWN_NICK);
        online.profile.nick = *nick;
        // The account is built afresh because online.account is filled only for a signed-in run.
        // The ratings are the same whatever nick is shown.
        online.profile.data = fake_profile(fake_account(birth), *nick);
    } else if (screen == "leaderboard") {
        const std::uint8_t board = board_of_word(option("KOVARN_AUTOSHOT_BOARD"));
        const std::uint32_t page = board_page_of_word(option("KOVARN_AUTOSHOT_PAGE"));
        const api::Account account = fake_account(birth);
        online.board.board = board;
        online.board.seasons = fake_season_list();
        api::LeaderboardPage first = fake_board_page(account, board, 1);
        // The top three come from page 1 whichever page is shown. fake_board_page makes ten rows
        // each time, so the range is within bounds.
        online.board.top.assign(first.rows.begin(), first.rows.begin() + 3);
        online.board.page = page;
        api::LeaderboardPage shown = fake_board_page(account, board, page);
        // Signed out there is no player to place, so the separate own row is dropped.
        if (!input.account) shown.me.reset();
        online.board.data = std::move(shown);
    }

    // No request of a run with fake data leaves the machine; the editor's screens get the
    // example community's answers, and the signed-in ranked screen its account.
    OfflineAnswers answers = OfflineAnswers::None;
    if (screen == "editor" || screen == "editor-hub")
        answers = OfflineAnswers::Maps;
    else if (input.account && screen == "ranked")
        answers = OfflineAnswers::Account;
    // Set for every screen once the data is in place; a world without the Api resource has nothing
    // to set it on.
    if (auto api = world.get_resource_mut<api::Api>())
        api->fake_responder = offline_responder(answers);
    dunavrel_engine::logger(FAKE_LOG_TARGET)
        ->info("dados de exemplo: tela {}, conta {}", screen.empty() ? "-" : screen,
               input.account ? "sim" : "não");
}

}  // namespace dunavrel_client::autoshot::fake
