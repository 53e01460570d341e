// The forms of the HTTP API's records: standing, account, social, progression, shop and
// community levels.
#include <array>
#include <cctype>
#include <variant>

#include "client/src/link/api/forms.hpp"
#include "client/src/link/api/inputs.hpp"

namespace dunavrel_client::api {

using debug_text::put_name;
using debug_text::put_uint;
using debug_text::put_variant;
using debug_text::Record;

namespace {

// A variant name from its snake_case JSON name: "not_enough_coins" prints NotEnoughCoins.
void put_camel(std::string& out, std::string_view json_name) {
    // Starts true so that the first letter is raised like one after an underscore. In "not_enough"
    // the 'n' gives N, 'o' and 't' pass through, '_' prints nothing and sets the flag, and 'e'
    // gives E: NotEnough. An empty name adds nothing.
    bool upper = true;
    for (const char c : json_name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // toupper needs a value in the range of unsigned char and a plain char may be negative,
        // hence the inner cast. A digit has no capital: it is added as it is and still uses up the
        // flag.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
}

}  // namespace

// ---- Enumerations.

void debug_text(const ApiErrorCode& v, std::string& out) {
    // Only a code below API_ERROR_CODES is handed to enum_name; from that count up the plain
    // number prints. Were the count 40, then 39 would print a name and 40 would print 40.
    if (static_cast<size_t>(v) < API_ERROR_CODES)
        put_camel(out, enum_name(v));
    else
        put_uint(out, static_cast<uint64_t>(v));
}

// The names stand in the order of the enum's numeric values, since the value is what put_name gets
// beside the table: 0 goes with Wood, 2 with Gold. Adding or moving an enumerator means changing
// this table, and its size, in the same way.
void debug_text(const CrateTier& v, std::string& out) {
    static constexpr std::array<std::string_view, 4> names{"Wood", "Iron", "Gold", "Kovarn"};
    put_name(out, names, static_cast<uint64_t>(v));
}

// Two names for the values 0 and 1. A currency added to the enum needs its name at the same index
// here, as the table is not built from the enum.
void debug_text(const Currency& v, std::string& out) {
    static constexpr std::array<std::string_view, 2> names{"Coins", "Diamonds"};
    put_name(out, names, static_cast<uint64_t>(v));
}

void debug_text(const TrophyScope& v, std::string& out) {
    static constexpr std::array<std::string_view, 2> names{"Permanent", "Seasonal"};
    put_name(out, names, static_cast<uint64_t>(v));
}

// Paired by value like the tables above: 0 with Daily, 1 with Weekly. Swapping the enumerators but
// not the names would still compile and print the wrong period.
void debug_text(const MissionPeriod& v, std::string& out) {
    static constexpr std::array<std::string_view, 2> names{"Daily", "Weekly"};
    put_name(out, names, static_cast<uint64_t>(v));
}

// The alternatives are tried in turn and the last branch takes whatever is left. std::get throws
// std::bad_variant_access when the variant does not hold Playing, so a new alternative needs its
// own branch before that one, or printing it would throw.
void debug_text(const Presence& v, std::string& out) {
    if (std::holds_alternative<Presence::Offline>(v.state)) {
        out += "Offline";
    } else if (std::holds_alternative<Presence::Online>(v.state)) {
        out += "Online";
    } else if (const auto* lobby = std::get_if<Presence::Lobby>(&v.state)) {
        Record(out, "Lobby")
            .field("code", lobby->code)
            .field("mode", lobby->mode)
            .field("members", lobby->members)
            .field("capacity", lobby->capacity)
            .end();
    } else {
        Record(out, "Playing").field("mode", std::get<Presence::Playing>(v.state).mode).end();
    }
}

// ---- Standing.

void debug_text(const SeasonInfo& v, std::string& out) {
    // The pattern of the record forms below: a temporary Record writes into out, the chained calls
    // run left to right, and end() finishes the form. Fields are thus handed over in the order
    // written here. The label is the string, not the member, so renaming a member leaves the text
    // as it was until the string is changed too.
    Record(out, "SeasonInfo")
        .field("id", v.id)
        .field("name", v.name)
        .field("starts_at", v.starts_at)
        .field("ends_at", v.ends_at)
        .end();
}

void debug_text(const ModeRating& v, std::string& out) {
    Record(out, "ModeRating")
        .field("mode", v.mode)
        .field("points", v.points)
        .field("position", v.position)
        .field("peak_points", v.peak_points)
        .field("floor", v.floor)
        .field("shield", v.shield)
        .field("games", v.games)
        .field("wins", v.wins)
        .end();
}

// The four counts are passed on raw, with no ratio worked out, so zero games or zero deaths need
// no special case.
void debug_text(const Stats& v, std::string& out) {
    Record(out, "Stats")
        .field("games", v.games)
        .field("wins", v.wins)
        .field("kills", v.kills)
        .field("deaths", v.deaths)
        .end();
}

void debug_text(const PastBoard& v, std::string& out) {
    Record(out, "PastBoard")
        .field("board", v.board)
        .field("position", v.position)
        .field("points", v.points)
        .field("peak_points", v.peak_points)
        .end();
}

// boards is a nested value, printed through the form of its own type, so a change to that form
// shows up inside this one too.
void debug_text(const PastSeason& v, std::string& out) {
    Record(out, "PastSeason").field("season", v.season).field("boards", v.boards).end();
}

void debug_text(const BoardRow& v, std::string& out) {
    Record(out, "BoardRow")
        .field("position", v.position)
        .field("nick", v.nick)
        .field("points", v.points)
        .field("clan", v.clan)
        .end();
}

void debug_text(const LeaderboardPage& v, std::string& out) {
    Record(out, "LeaderboardPage")
        .field("board", v.board)
        .field("season", v.season)
        .field("page", v.page)
        .field("pages", v.pages)
        .field("rows", v.rows)
        .field("me", v.me)
        .end();
}

// Hands over past and stats, which the Account form lacks, and no id, e-mail or balances, which
// Account has. The two overlap in nick, season, modes, total, total_position, clan and race, so a
// change to how one of these prints usually concerns both.
void debug_text(const Profile& v, std::string& out) {
    Record(out, "Profile")
        .field("nick", v.nick)
        .field("season", v.season)
        .field("modes", v.modes)
        .field("total", v.total)
        .field("total_position", v.total_position)
        .field("past", v.past)
        .field("stats", v.stats)
        .field("clan", v.clan)
        .field("race", v.race)
        .end();
}

// email is handed over among the other fields with nothing masked, so the finished text is as
// private as the address itself, and so is a text that has an Account nested in it.
void debug_text(const Account& v, std::string& out) {
    Record(out, "Account")
        .field("id", v.id)
        .field("nick", v.nick)
        .field("email", v.email)
        .field("season", v.season)
        .field("modes", v.modes)
        .field("total", v.total)
        .field("total_position", v.total_position)
        .field("nick_change_at", v.nick_change_at)
        .field("coins", v.coins)
        .field("skin", v.skin)
        .field("diamonds", v.diamonds)
        .field("dynamite", v.dynamite)
        .field("celebration", v.celebration)
        .field("frame", v.frame)
        .field("tombstone", v.tombstone)
        .field("emotes", v.emotes)
        .field("birth_year", v.birth_year)
        .field("race", v.race)
        .field("all_time_peak", v.all_time_peak)
        .field("races_unlocked", v.races_unlocked)
        .field("clan", v.clan)
        .field("pending_crates", v.pending_crates)
        .end();
}

// ---- Friends and clans.

void debug_text(const Friend& v, std::string& out) {
    // presence has a form of its own, so the text varies in shape between friends: the bare word
    // Online for one, a Lobby with its code, members and capacity for another.
    Record(out, "Friend")
        .field("id", v.id)
        .field("nick", v.nick)
        .field("presence", v.presence)
        .field("gift_ok", v.gift_ok)
        .end();
}

void debug_text(const FriendRequest& v, std::string& out) {
    Record(out, "FriendRequest").field("id", v.id).field("nick", v.nick).end();
}

void debug_text(const FriendsView& v, std::string& out) {
    Record(out, "FriendsView")
        .field("friends", v.friends)
        .field("incoming", v.incoming)
        .field("outgoing", v.outgoing)
        .end();
}

void debug_text(const FriendAdded& v, std::string& out) {
    Record(out, "FriendAdded").field("accepted", v.accepted).end();
}

void debug_text(const ClanMember& v, std::string& out) {
    Record(out, "ClanMember")
        .field("id", v.id)
        .field("nick", v.nick)
        .field("wins", v.wins)
        .field("race", v.race)
        .field("skin", v.skin)
        .end();
}

// reached and received are separate fields, so the text tells a tier that is reached but not yet
// received from one that has been received.
void debug_text(const ClanTierView& v, std::string& out) {
    Record(out, "ClanTierView").field("reached", v.reached).field("received", v.received).end();
}

// The fullest of the clan forms; ClanBrief hands over no owner, wins, week_ends_at, tiers or
// requests. tiers and requests are nested values, so the text grows with what they hold.
void debug_text(const ClanView& v, std::string& out) {
    Record(out, "ClanView")
        .field("id", v.id)
        .field("name", v.name)
        .field("icon", v.icon)
        .field("color", v.color)
        .field("open", v.open)
        .field("owner", v.owner)
        .field("members", v.members)
        .field("wins", v.wins)
        .field("week_ends_at", v.week_ends_at)
        .field("tiers", v.tiers)
        .field("requests", v.requests)
        .end();
}

void debug_text(const ClanBrief& v, std::string& out) {
    Record(out, "ClanBrief")
        .field("id", v.id)
        .field("name", v.name)
        .field("icon", v.icon)
        .field("color", v.color)
        .field("open", v.open)
        .field("members", v.members)
        .end();
}

// The label requests can appear at two levels, here and inside clan when that is a ClanView. Read
// the text by its nesting and not by searching for the label alone.
void debug_text(const MyClan& v, std::string& out) {
    Record(out, "MyClan")
        .field("clan", v.clan)
        .field("requests", v.requests)
        .field("wait_until", v.wait_until)
        .end();
}

// ---- Progression.

void debug_text(const MilestoneView& v, std::string& out) {
    // reached and claimed print independently, which keeps apart a milestone not reached, one
    // waiting to be claimed and one already claimed. race, crate_tier, coins and item_key are
    // handed on with no check of which ones apply.
    Record(out, "MilestoneView")
        .field("trophies", v.trophies)
        .field("scope", v.scope)
        .field("reached", v.reached)
        .field("claimed", v.claimed)
        .field("race", v.race)
        .field("crate_tier", v.crate_tier)
        .field("coins", v.coins)
        .field("item_key", v.item_key)
        .end();
}

void debug_text(const TrophyRoadView& v, std::string& out) {
    Record(out, "TrophyRoadView")
        .field("all_time_peak", v.all_time_peak)
        .field("season_peak", v.season_peak)
        .field("season_id", v.season_id)
        .field("races_unlocked", v.races_unlocked)
        .field("milestones", v.milestones)
        .field("pending_crates", v.pending_crates)
        .end();
}

void debug_text(const CrateView& v, std::string& out) {
    Record(out, "CrateView")
        .field("id", v.id)
        .field("tier", v.tier)
        .field("source", v.source)
        .field("coins", v.coins)
        .field("item_key", v.item_key)
        .field("race", v.race)
        .field("created_at", v.created_at)
        .end();
}

void debug_text(const ClaimTrophyResult& v, std::string& out) {
    Record(out, "ClaimTrophyResult")
        .field("road", v.road)
        .field("coins", v.coins)
        .field("crate_created", v.crate_created)
        .field("unlocked_race", v.unlocked_race)
        .field("item_granted", v.item_granted)
        .field("duplicate_coins", v.duplicate_coins)
        .field("already_claimed", v.already_claimed)
        .end();
}

// coins, duplicate_coins, total_coins and balance are handed over as the record holds them, with
// no sum done here. With coins 30, duplicate_coins 20 and total_coins 45 the text shows just those
// numbers, so a mismatch stays visible.
void debug_text(const OpenCrateResult& v, std::string& out) {
    Record(out, "OpenCrateResult")
        .field("id", v.id)
        .field("tier", v.tier)
        .field("coins", v.coins)
        .field("duplicate_coins", v.duplicate_coins)
        .field("total_coins", v.total_coins)
        .field("balance", v.balance)
        .field("item_key", v.item_key)
        .field("duplicate_converted", v.duplicate_converted)
        .field("race", v.race)
        .field("already_opened", v.already_opened)
        .end();
}

void debug_text(const ClaimResult& v, std::string& out) {
    Record(out, "ClaimResult")
        .field("gained", v.gained)
        .field("coins", v.coins)
        .field("crates_created", v.crates_created)
        .field("races_unlocked", v.races_unlocked)
        .end();
}

// done comes from its own field and is not worked out from progress and goal: a record with
// progress 5, goal 5 and done false prints just that.
void debug_text(const MissionView& v, std::string& out) {
    Record(out, "MissionView")
        .field("period", v.period)
        .field("slot", v.slot)
        .field("mission", v.mission)
        .field("goal", v.goal)
        .field("progress", v.progress)
        .field("done", v.done)
        .end();
}

void debug_text(const PassView& v, std::string& out) {
    Record(out, "PassView")
        .field("season", v.season)
        .field("xp", v.xp)
        .field("level", v.level)
        .field("premium", v.premium)
        .field("day_xp", v.day_xp)
        .field("missions", v.missions)
        .field("coins", v.coins)
        .field("diamonds", v.diamonds)
        .end();
}

// ---- The shop.

void debug_text(const Offer& v, std::string& out) {
    Record(out, "Offer")
        .field("key", v.key)
        .field("currency", v.currency)
        .field("price", v.price)
        .field("full", v.full)
        .end();
}

void debug_text(const AdsView& v, std::string& out) {
    Record(out, "AdsView")
        .field("enabled", v.enabled)
        .field("left", v.left)
        .field("coins", v.coins)
        .end();
}

// Covers what the player holds as well as what is on offer, so a purchase and a price change both
// alter the text. The collections are not sorted here, so their own order decides how the text
// reads.
void debug_text(const ShopView& v, std::string& out) {
    Record(out, "ShopView")
        .field("coins", v.coins)
        .field("diamonds", v.diamonds)
        .field("owned", v.owned)
        .field("equipped", v.equipped)
        .field("dynamite", v.dynamite)
        .field("celebration", v.celebration)
        .field("frame", v.frame)
        .field("tombstone", v.tombstone)
        .field("emotes", v.emotes)
        .field("disabled", v.disabled)
        .field("offers", v.offers)
        .field("prices_change_at", v.prices_change_at)
        .field("offers_end_at", v.offers_end_at)
        .field("gifts_left", v.gifts_left)
        .field("race", v.race)
        .field("races_unlocked", v.races_unlocked)
        .end();
}

void debug_text(const PackView& v, std::string& out) {
    Record(out, "PackView")
        .field("key", v.key)
        .field("diamonds", v.diamonds)
        .field("amount", v.amount)
        .field("currency", v.currency)
        .field("bonus", v.bonus)
        .field("once", v.once)
        .end();
}

void debug_text(const MonthLimit& v, std::string& out) {
    Record(out, "MonthLimit").field("cents", v.cents).field("left", v.left).end();
}

void debug_text(const PacksView& v, std::string& out) {
    Record(out, "PacksView")
        .field("enabled", v.enabled)
        .field("packs", v.packs)
        .field("test", v.test)
        .field("web", v.web)
        .field("play", v.play)
        .field("limit", v.limit)
        .field("birth_year_needed", v.birth_year_needed)
        .end();
}

// url is handed over whole, so the text is as private as the address in it.
void debug_text(const CheckoutResponse& v, std::string& out) {
    Record(out, "CheckoutResponse").field("order", v.order).field("url", v.url).end();
}

// ---- Community levels.

void debug_text(const LevelCard& v, std::string& out) {
    // The labels are the record's own Portuguese member names, so a printed text can be matched
    // with the code directly. estrelas_soma and estrelas_n go out apart and no average is taken,
    // which spares a case for estrelas_n being zero.
    Record(out, "LevelCard")
        .field("codigo", v.codigo)
        .field("nome", v.nome)
        .field("autor", v.autor)
        .field("chave", v.chave)
        .field("tipo", v.tipo)
        .field("modos", v.modos)
        .field("truques", v.truques)
        .field("simetrico", v.simetrico)
        .field("vagas", v.vagas)
        .field("estrelas_soma", v.estrelas_soma)
        .field("estrelas_n", v.estrelas_n)
        .field("dificuldade", v.dificuldade)
        .field("dificuldade_do_criador", v.dificuldade_do_criador)
        .field("etiquetas", v.etiquetas)
        .field("jogadores", v.jogadores)
        .field("jogadores_semana", v.jogadores_semana)
        .field("partidas", v.partidas)
        .field("vitorias", v.vitorias)
        .field("destaque", v.destaque)
        .field("publicado", v.publicado)
        .field("atualizado", v.atualizado)
        .field("corpo", v.corpo)
        .field("preview", v.preview)
        .end();
}

void debug_text(const LevelPage& v, std::string& out) {
    Record(out, "LevelPage")
        .field("mapas", v.mapas)
        .field("pagina", v.pagina)
        .field("total", v.total)
        .field("paginas", v.paginas)
        .end();
}

void debug_text(const VoteRequest& v, std::string& out) {
    Record(out, "VoteRequest")
        .field("estrelas", v.estrelas)
        .field("dificuldade", v.dificuldade)
        .field("etiquetas", v.etiquetas)
        .end();
}

void debug_text(const LevelRef& v, std::string& out) {
    Record(out, "LevelRef").field("codigo", v.codigo).field("nome", v.nome).end();
}

// Wraps the card's form and adds the fields that stand outside it: etiquetas is found inside card
// and etiquetas_sugeridas beside it, and dificuldade and dificuldade_sugerida are split the same
// way.
void debug_text(const LevelDetail& v, std::string& out) {
    Record(out, "LevelDetail")
        .field("card", v.card)
        .field("descricao", v.descricao)
        .field("etiquetas_sugeridas", v.etiquetas_sugeridas)
        .field("ja_joguei", v.ja_joguei)
        .field("sou_autor", v.sou_autor)
        .field("estado", v.estado)
        .field("dificuldade_sugerida", v.dificuldade_sugerida)
        .field("seu_voto", v.seu_voto)
        .field("baseado_em", v.baseado_em)
        .end();
}

void debug_text(const MyLevel& v, std::string& out) {
    Record(out, "MyLevel")
        .field("card", v.card)
        .field("estado", v.estado)
        .field("denuncias", v.denuncias)
        .end();
}

void debug_text(const MyLevels& v, std::string& out) {
    Record(out, "MyLevels").field("mapas", v.mapas).end();
}

void debug_text(const LevelProblem& v, std::string& out) {
    Record(out, "LevelProblem")
        .field("codigo", v.codigo)
        .field("em", v.em)
        .field("aviso", v.aviso)
        .end();
}

void debug_text(const Published& v, std::string& out) {
    Record(out, "Published").field("codigo", v.codigo).field("avisos", v.avisos).end();
}

void debug_text(const LevelProblems& v, std::string& out) {
    Record(out, "LevelProblems").field("problemas", v.problemas).end();
}

// error goes through the form of its own type, where an ApiErrorCode without a name falls back to
// a number. The other fields are passed on whichever error it is; this code does not choose which
// of them apply.
void debug_text(const ApiError& v, std::string& out) {
    Record(out, "ApiError")
        .field("error", v.error)
        .field("retry_after", v.retry_after)
        .field("attempts_left", v.attempts_left)
        .field("until", v.until)
        .end();
}

}  // namespace dunavrel_client::api
