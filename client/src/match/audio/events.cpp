// Match event sounds and voices: the event table, placement, blasts, countdown and warning,
// and the players' remarks, cries and shouts.
#include "client/src/match/audio/events.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "client/src/match/audio/music.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/event_table.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::audio {
namespace {

namespace core = dunavrel_core;
using core::EventKind;
using enum sound_data::Sfx;

// Each frame's match events become sound requests along two paths: event_sounds resolves an event
// to an effect and sorts it into plain, placed or pitched output, while event_synth picks voice
// lines and synthesized clips under cooldowns. Both fill buffers that the two systems at the end
// send on as messages. Placement rests on listener_of, which chooses whose position counts, and
// place, which turns a cell distance into volume and pan; event sounds are placed only in a battle
// royale. State kept between frames remembers recent blasts, the last announced seconds and when
// voices last spoke, so that repeats are thinned out.
constexpr float BLAST_MEMORY = 0.3f;
// Seconds between two chain sounds. It is longer than BLAST_MEMORY, so no blast counts towards two
// of them.
constexpr float CHAIN_GAP = 0.9f;
constexpr size_t CHAIN_BLASTS = 3;
constexpr int32_t NEAR_RANGE = 12;
constexpr int32_t BLAST_RANGE = 30;
constexpr uint32_t DEATH_GRACE_TICKS = 60;
// Compared with a player's raw x, before any conversion to cells; event_synth treats a royale
// player there as not visible.
constexpr int32_t OFF_MAP = -1000000;
constexpr std::array<Sfx, 3> BLAST_SOUNDS = {Explosion, Explosion2, Explosion3};
// The steps of a major scale, in semitones above the base pitch. The index is the banking run less
// one, held to 0 to 9.
constexpr std::array<int, 10> BANK_SEMITONES = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};

// The kinds whose sound is fixed; the others are worked out from the payload or the match.
std::optional<Sfx> fixed_sound(EventKind k) {
    switch (k) {
        case EventKind::BombPlaced:
            return Dynamite;
        case EventKind::BlockDestroyed:
            return CrateBreaking;
        case EventKind::Cursed:
            return Curse;
        case EventKind::PlayerDied:
            return KnockedOut;
        case EventKind::PlayerStunned:
        case EventKind::PlayerDowned:
        case EventKind::MinerStunned:
            return Dizzy;
        case EventKind::BombKicked:
            return Kick;
        case EventKind::BombLifted:
            return Lift;
        case EventKind::BombThrown:
        case EventKind::PlayerLaunched:
            return Throw;
        case EventKind::BombLanded:
            return Landing;
        case EventKind::WallDropped:
            return FallingWall;
        case EventKind::RoundStart:
            return Go;
        case EventKind::GoldRushStarted:
        case EventKind::SuddenDeathStarted:
        case EventKind::ZoneRevealed:
        case EventKind::FinalZone:
        case EventKind::Overtime:
        case EventKind::BossAlert:
        case EventKind::WaveWarning:
            return Alarm;
        case EventKind::Resumed:
            return MenuConfirm;
        case EventKind::Paused:
            return MenuBack;
        case EventKind::PlayerRespawned:
        case EventKind::PlayerRescued:
        case EventKind::EnemySpawned:
            return Respawn;
        case EventKind::MultiKill:
            return DoubleKo;
        case EventKind::Splashed:
        case EventKind::EelSurfaced:
            return PaintSplash;
        case EventKind::GoldDropped:
            return GoldSpilled;
        case EventKind::CaveIn:
        case EventKind::Collapse:
            return CaveIn;
        case EventKind::Radar:
            return Radar;
        case EventKind::HelmetBroken:
            return HelmetBreaking;
        case EventKind::BeltsReversed:
            return Lever;
        case EventKind::BarrelLit:
            return BarrelFuse;
        case EventKind::CrystalHit:
            return Crystal;
        case EventKind::PropHit:
            return CreakingProp;
        case EventKind::PropRebuilt:
            return PropRebuilt;
        case EventKind::TrolleyDeparts:
            return CartBell;
        case EventKind::BombBoarded:
        case EventKind::EnemyBump:
        case EventKind::StowawayBoarded:
            return DynamiteInTheCart;
        case EventKind::CageClosed:
            return CageDoor;
        case EventKind::CageArrived:
            return CageBell;
        case EventKind::VentWarning:
            return SteamWarning;
        case EventKind::VentErupted:
            return SteamBurst;
        case EventKind::BombWetted:
        case EventKind::EnemyImmune:
            return WetFuse;
        case EventKind::EnemyDied:
            return EnemyDying;
        case EventKind::ExitOpened:
        case EventKind::ExitRevealed:
            return ExitOpening;
        case EventKind::ExitCountdown:
            return ExitCountdown;
        case EventKind::DoorPowered:
            return DoorOpening;
        case EventKind::PlayerRevived:
            return Revive;
        case EventKind::LevelCleared:
            return LevelCleared;
        case EventKind::BossStage:
        case EventKind::BossWarning:
            return BossWarning;
        case EventKind::BossCharge:
            return BossCharging;
        case EventKind::BossBump:
            return BossHittingTheWall;
        case EventKind::BossExposed:
            return HatchOpening;
        case EventKind::BossHit:
            return BossHit;
        case EventKind::BossImmune:
            return HarmlessClang;
        case EventKind::BossDied:
            return BossDown;
        case EventKind::BossRock:
            return FallingRock;
        case EventKind::MinerFreed:
            return MinerFound;
        case EventKind::MinerDelivered:
            return MinerSaved;
        case EventKind::WaveArrived:
            return WaveArriving;
        case EventKind::ElevatorArriving:
            return ElevatorArriving;
        case EventKind::TargetDestroyed:
            return TargetDown;
        case EventKind::EnemyIgnited:
            return FireflyLights;
        case EventKind::EnemyPlanted:
            return SapperPlants;
        case EventKind::EnemySplit:
            return ShardSplits;
        case EventKind::RayAiming:
            return EyeCharges;
        case EventKind::RayFired:
            return EyeRay;
        case EventKind::GreaseLaid:
            return SlugGoo;
        case EventKind::TermiteEating:
            return TermiteGnaws;
        case EventKind::SpiderLanded:
            return SpiderDrops;
        case EventKind::RailWhistle:
            return BrakemanWhistles;
        case EventKind::StowawayJumped:
            return StowawayJumps;
        case EventKind::GhostVanished:
        case EventKind::GhostAppeared:
            return SoulVanishes;
        case EventKind::WhipCracked:
            return CableCracks;
        case EventKind::EnemyHeated:
            return SalamanderHeats;
        case EventKind::CloudHisses:
            return CloudHisses;
        case EventKind::EelBit:
            return EelBites;
        case EventKind::FrogLeaped:
            return ToadLeaps;
        case EventKind::FrogSplash:
            return ToadSplashes;
        case EventKind::MimicWoke:
            return FakeCrateWakes;
        case EventKind::EchoAppeared:
        case EventKind::EchoStep:
            return EchoStep;
        case EventKind::HoundGrowled:
            return HoundGrowls;
        case EventKind::NestSpawning:
            return NestSpawns;
        default:
            // An empty result leaves the kind silent unless the switch in event_sounds handles it.
            // That switch runs afterwards and may also replace a sound given here.
            return std::nullopt;
    }
}

// Where a placed event sounds from: its cell, or its player's; none for kinds sent plain.
struct Source {
    // Cell coordinates; a player's own x and y are finer and go through cell_of first.
    int32_t x;
    int32_t y;
    // The farthest distance in cells at which the sound is still heard.
    int32_t range;
};

// Kinds that name a player yet sound the same to everyone: the pause, the respawn chime, the
// announcer's calls and the cart's.
bool heard_everywhere(EventKind k) {
    switch (k) {
        case EventKind::Paused:
        case EventKind::Resumed:
        case EventKind::PlayerRespawned:
        case EventKind::Scored:
        case EventKind::MultiKill:
        case EventKind::DepositDone:
            return true;
        default:
            return false;
    }
}

// The event's cell, else its player's, as the core's event table says the kind carries them.
std::optional<Source> source_of(const core::GameState& game, const core::GameEvent& e) {
    // Blasts are settled first because they carry much farther than the 12 cells of the other
    // kinds.
    if (e.kind == EventKind::Explosion) return Source{e.x, e.y, BLAST_RANGE};
    // Must come before the player test below, which would tie these kinds to the cell of the
    // player they name.
    if (heard_everywhere(e.kind)) return std::nullopt;
    if (core::event_at_cell(e.kind)) return Source{e.x, e.y, NEAR_RANGE};
    if (core::event_of_player(e.kind)) {
        const uint8_t p = e.player();
        // A cell far off the map makes place drop the sound. Returning nothing here would instead
        // play it to everyone at full volume.
        if (!game.has_slot(p)) return Source{-999, -999, NEAR_RANGE};
        return Source{core::cell_of(game.players[p].x), core::cell_of(game.players[p].y),
                      NEAR_RANGE};
    }
    return std::nullopt;
}

// Decides by the type of objective the level holds: the five listed give ObjectiveLost, while
// another objective or a missing level definition gives OutOfLives.
Sfx level_failed_sound(const core::GameState& game) {
    const core::CampaignLevel* level = core::game_level_def(game);
    if (level == nullptr) return OutOfLives;
    const auto& o = level->objective;
    const bool objective = std::holds_alternative<core::ObjResgate>(o) ||
                           std::holds_alternative<core::ObjSobreviver>(o) ||
                           std::holds_alternative<core::ObjDemolicao>(o) ||
                           std::holds_alternative<core::ObjOuro>(o) ||
                           std::holds_alternative<core::ObjFuga>(o);
    return objective ? ObjectiveLost : OutOfLives;
}

Sfx enemy_hurt_sound(uint8_t kind) {
    const core::CampaignCatalog& catalog = core::campaign_catalog();
    // The kind is an index into the catalog's enemies, so an absent list or an index past its end
    // gets the ordinary sound.
    if (!catalog.enemies || kind >= catalog.enemies->size()) return EnemyHurt;
    const std::string_view id = (*catalog.enemies)[kind].id;
    // These ids must match the catalog's text exactly; a renamed enemy falls back to EnemyHurt
    // without any error.
    if (id == "roda") return CogwheelSpins;
    if (id == "ninho") return NestCracks;
    return EnemyHurt;
}

using core::ceil_seconds;

bool timed_mode(core::Mode m) {
    return core::mode_traits(m).timed;
}

}  // namespace

// Keeps the seat's own player while alive and for the first 60 ticks after death, so that the end
// is still heard from where it happened: at dead_ticks 59 it is still that player, at 60 the
// seat's target takes over if its slot exists. Without such a target the seat's player is returned
// unchecked, so the result may lie outside the player list and callers have to test it.
uint64_t listener_of(const core::GameState& game, const inputs::Seat& seat) {
    const uint64_t p = seat.player;
    if (p < game.players.size()) {
        const core::PlayerState& pl = game.players[p];
        if (pl.alive || pl.dead_ticks < DEATH_GRACE_TICKS) return p;
    }
    if (seat.target && *seat.target < game.players.size()) return *seat.target;
    return p;
}

// Distance is the larger of the two axis offsets, and volume falls with the square of closeness.
// With range 12 and top 13, a source 5 cells right and 3 up has distance 5, volume (1 - 5/13)^2,
// about 0.38, and pan 0.5. An unknown listener or a source beyond the range gives nothing, which
// callers take as no sound.
std::optional<Placement> place(const core::GameState& game, uint64_t listener, int32_t x, int32_t y,
                               int32_t range, float top) {
    if (listener >= game.players.size()) return std::nullopt;
    const core::PlayerState& l = game.players[listener];
    const int32_t dx = x - core::cell_of(l.x);
    const int32_t dy = y - core::cell_of(l.y);
    const int32_t d = std::max(std::abs(dx), std::abs(dy));
    if (d > range) return std::nullopt;
    // The top must be greater than the range; past the top this turns negative and squaring it
    // would make farther sounds louder again.
    const float near = 1.0f - static_cast<float>(d) / top;
    // Only the sideways offset pans, reaching full left or right at 10 cells.
    return Placement{near * near, std::clamp(static_cast<float>(dx) / 10.0f, -1.0f, 1.0f)};
}

// Runs in three stages: old blasts are forgotten, the events are turned into sounds in order, and
// then the chain, the countdown and the time warning are checked. The last stage depends on state
// and time, so the call is needed on frames without events too. The match may be null: sounds then
// go out unplaced and the countdown and warning memories are cleared.
void event_sounds(EventSoundState& st, const core::GameState* game,
                  std::span<const core::GameEvent> events, const inputs::Seat& seat, float now,
                  const CampaignLookups& lookups, SfxOut& out) {
    std::erase_if(st.recent_blasts,
                  [now](const EventSoundState::Blast& b) { return now - b.time > BLAST_MEMORY; });
    // Counted before the loop, so blasts arriving together share one pitch and do not raise each
    // other's.
    const size_t n = st.recent_blasts.size();

    bool placed_on = false;
    bool campaign = false;
    uint64_t listener = seat.player;
    Sfx level_failed = OutOfLives;
    if (game != nullptr) {
        if (std::holds_alternative<core::BattleRoyaleState>(game->mode_state)) {
            placed_on = true;
            // From here on placed_on implies a non-null match, which the placement step below
            // relies on when it dereferences the pointer.
            listener = listener_of(*game, seat);
        }
        if (core::on_campaign_level(*game)) {
            campaign = true;
            level_failed = level_failed_sound(*game);
        }
    }
    // Chosen once for the whole call; the turn advances after the loop at most once, so
    // simultaneous blasts use the same sample and the next group the following one.
    const Sfx blast = BLAST_SOUNDS[st.blast_turn % BLAST_SOUNDS.size()];
    // One semitone up per remembered blast, at most five: three earlier blasts give 2^(3/12),
    // about 1.19.
    const float blast_pitch = std::pow(2.0f, static_cast<float>(std::min<size_t>(n, 5)) / 12.0f);
    const Sfx gold_pick = campaign ? NuggetLevel : Nugget;
    const Sfx gas = campaign ? GasAdvancing : Alarm;

    bool any_blast = false;
    for (const core::GameEvent& e : events) {
        std::optional<Sfx> sound = fixed_sound(e.kind);
        switch (e.kind) {
            case EventKind::Explosion:
                sound = blast;
                any_blast = true;
                break;
            case EventKind::ItemPicked:
                switch (e.item()) {
                    case core::ItemKind::Curse:
                        // A picked curse makes no pickup sound; the Cursed kind has its own entry
                        // in fixed_sound.
                        sound.reset();
                        break;
                    case core::ItemKind::Life:
                        sound = Life;
                        break;
                    case core::ItemKind::Sample:
                        sound = KovarnSample;
                        break;
                    case core::ItemKind::Key:
                        sound = Key;
                        break;
                    default:
                        sound = Item;
                        break;
                }
                break;
            case EventKind::PickaxeHit:
                sound = e.done() ? std::nullopt : std::optional<Sfx>(Pickaxe);
                break;
            case EventKind::Scored:
                sound = e.points() > 0 ? Point : SelfKo;
                break;
            case EventKind::GoldPicked: {
                // A bag of 1 plays at normal speed and each further piece adds a semitone, so a
                // bag of 13 plays at double speed.
                out.pitched.push_back(
                    {std::pow(2.0f, (static_cast<float>(e.bag()) - 1.0f) / 12.0f), gold_pick});
                if (e.bag() >= 10) out.plain.push_back({FullBag});
                // Skips the placement step, so gold is heard unplaced in every mode.
                continue;
            }
            case EventKind::GoldBanked: {
                // A run of 0 would give -1 and long runs would leave the table, hence the clamp.
                // Run 4 takes index 3, 5 semitones, a factor of about 1.33; run 12 stays at the
                // last entry.
                const int index = std::clamp(static_cast<int>(e.run()) - 1, 0, 9);
                out.pitched.push_back(
                    {std::pow(2.0f, static_cast<float>(BANK_SEMITONES[static_cast<size_t>(index)]) /
                                        12.0f),
                     BankGold});
                continue;
            }
            case EventKind::DepositDone:
                sound = campaign ? std::optional<Sfx>(CartLevel) : std::nullopt;
                break;
            case EventKind::GasAdvancing:
                sound = gas;
                break;
            case EventKind::RoundOver:
                sound = e.winner().has_value() ? RoundWin : Draw;
                break;
            case EventKind::TimeUp:
                sound = RoundWin;
                // The winner is read from the match phase and counts only once that phase is
                // Ending; before that, or without a match, RoundWin stands.
                if (game != nullptr && game->phase.tag == core::MatchPhaseTag::Ending)
                    sound = game->phase.winner.has_value() ? RoundWin : Draw;
                break;
            case EventKind::EnemyHurt:
                sound = enemy_hurt_sound(e.enemy_kind());
                break;
            case EventKind::SwitchHit:
                sound = e.on() ? SwitchOn : SwitchOff;
                break;
            case EventKind::LevelFailed:
                sound = level_failed;
                break;
            case EventKind::BossCue: {
                // A missing lookup is folded into the code for no sound, so one test below covers
                // both cases.
                const uint8_t s =
                    lookups.boss_cue != nullptr ? lookups.boss_cue(e.brain(), e.cue()) : 255;
                sound = s == 255 ? std::nullopt : std::optional<Sfx>(static_cast<Sfx>(s));
                break;
            }
            default:
                break;
        }
        if (!sound) continue;
        // The comparison depends on the declaration order of EventKind: kinds after PlayerRescued
        // are never placed. Inserting or moving kinds in that enum changes which sounds have a
        // position.
        if (placed_on &&
            static_cast<uint8_t>(e.kind) <= static_cast<uint8_t>(EventKind::PlayerRescued)) {
            if (const auto src = source_of(*game, e)) {
                // Passing the range plus one as the top keeps it above the range, as place
                // requires, and leaves the farthest cell faintly audible.
                const auto p = place(*game, listener, src->x, src->y, src->range,
                                     static_cast<float>(src->range + 1));
                // Out of earshot means dropped, not played plain. A blast lost here is not
                // remembered either, so distant blasts cannot build up a chain.
                if (!p) continue;
                out.placed.push_back({p->volume, p->pan, *sound});
                // The placed volume and pan are kept so that a chain sound can later take its
                // position from one of the blasts.
                if (e.kind == EventKind::Explosion)
                    st.recent_blasts.push_back({now, p->volume, p->pan});
                continue;
            }
        }
        if (e.kind == EventKind::Explosion) {
            // The rising pitch belongs to unplaced blasts; placed ones leave above at normal
            // speed. A blast with none remembered before this frame plays plain.
            if (n >= 1)
                out.pitched.push_back({blast_pitch, *sound});
            else
                out.plain.push_back({*sound});
            st.recent_blasts.push_back({now, 1.0f, 0.0f});
            continue;
        }
        out.plain.push_back({*sound});
    }
    if (any_blast) ++st.blast_turn;

    // Counts blasts of this frame together with those of the last 0.3 seconds. The list is not
    // emptied afterwards, so only the gap keeps the chain sound from repeating on the next frame.
    if (st.recent_blasts.size() >= CHAIN_BLASTS && now - st.last_chain >= CHAIN_GAP) {
        st.last_chain = now;
        const EventSoundState::Blast* loudest = &st.recent_blasts.front();
        // With equal volumes the later blast wins, because the comparison includes equality.
        for (const auto& b : st.recent_blasts)
            if (b.volume >= loudest->volume) loudest = &b;
        if (placed_on)
            out.placed.push_back({loudest->volume, loudest->pan, ChainReaction});
        else
            out.plain.push_back({ChainReaction});
    }

    if (game != nullptr && game->phase.tag == core::MatchPhaseTag::Countdown && !game->paused) {
        const uint32_t s = ceil_seconds(game->phase.ticks);
        // The remembered value limits the sound to one per second of the count. It is empty on the
        // first frame, so a countdown that begins below 4 sounds at once.
        if (s < 4 && st.last_countdown != s) out.plain.push_back({Countdown});
        st.last_countdown = s;
    } else {
        // A pause also lands here, so the current second is announced anew on resuming if it is
        // below 4.
        st.last_countdown.reset();
    }

    if (game != nullptr && timed_mode(game->mode) &&
        game->phase.tag == core::MatchPhaseTag::Playing) {
        const uint32_t limit = game->time_limit_ticks();
        // Both values are unsigned; without the test, a tick past the limit would wrap round to a
        // huge remaining time.
        const uint32_t s = ceil_seconds(limit > game->tick ? limit - game->tick : 0);
        // Sounds on the first frame whose remaining time rounds up to 10 seconds; the stored value
        // keeps the other frames of that second quiet.
        if (s == 10 && st.last_warning != 10u) out.plain.push_back({Alarm});
        st.last_warning = s;
    } else {
        st.last_warning.reset();
    }
}

// Works on events alone and does nothing for an empty span. All voice lines share last_voice, so a
// cry of pain, a death or a victory also holds back the remarks that follow; the synthesized clips
// ignore these cooldowns.
void event_synth(EventSynthState& st, const core::GameState& game,
                 std::span<const core::GameEvent> events, std::span<const uint8_t> races,
                 const inputs::Seat& seat, const inputs::ViewRect& view, float now, SynthOut& out) {
    const bool royale = std::holds_alternative<core::BattleRoyaleState>(game.mode_state);
    const uint64_t listener = listener_of(game, seat);
    // listener_of may return a slot that does not exist, and the cell helper indexes without a
    // check, so remark tests this first.
    const bool has_listener = listener < game.players.size();
    const auto cell = [&](uint64_t q) {
        return std::pair{core::cell_of(game.players[q].x), core::cell_of(game.players[q].y)};
    };
    // Outside a battle royale any existing player qualifies. In one, the listener qualifies
    // wherever the view is, unless off the map, and others need their 16-unit cell to overlap the
    // view. Touching edges do not count: with the view's left at 32, cell 1 spans 16 to 32 and is
    // hidden.
    const auto visible = [&](uint64_t q) {
        if (q >= game.players.size()) return false;
        if (!royale) return true;
        if (game.players[q].x == OFF_MAP) return false;
        if (q == listener) return true;
        const auto [cx, cy] = cell(q);
        const float left = static_cast<float>(cx) * 16.0f;
        const float top = static_cast<float>(cy) * 16.0f;
        return view.left < left + 16.0f && view.top < top + 16.0f &&
               left < view.left + view.cols * 16.0f && top < view.top + view.rows * 16.0f;
    };
    // Copied once per call and shared by the race lookups below.
    const looks::Races listed{std::vector<uint8_t>(races.begin(), races.end())};
    const auto race = [&](uint64_t q) -> uint8_t {
        return static_cast<uint8_t>(looks::drawn_look(nullptr, &listed, q).race);
    };
    const auto voice = [&](uint64_t q, VoiceLine line) { out.voices.push_back({race(q), line}); };
    const auto remark = [&](uint64_t p, int chance) {
        // The bound is tested before the slot is used to index player_voice.
        if (p >= 32 || !visible(p)) return;
        if (royale && p != listener) {
            if (!has_listener) return;
            const auto [px, py] = cell(p);
            const auto [lx, ly] = cell(listener);
            // In a battle royale another player's remark carries 6 cells along either axis, even
            // when more of the map is in view.
            if (std::max(std::abs(px - lx), std::abs(py - ly)) > 6) return;
        }
        // Needs 4.5 seconds since any voice and 8 since this player's last remark. Testing this
        // before the draw means the generator advances only when a remark could really be spoken.
        if (now - st.last_voice < 4.5f || now - st.player_voice[p] < 8.0f) return;
        // The chance is a percentage: 12 accepts the remainders 0 to 11. A failed draw leaves both
        // cooldowns untouched.
        if (static_cast<int>(xorshift_step(st.rng) % 100) < chance) {
            st.player_voice[p] = now;
            st.last_voice = now;
            voice(p, VoiceLine::Remark);
        }
    };
    for (const core::GameEvent& e : events) {
        switch (e.kind) {
            case EventKind::BombPlaced:
                // The speaker is found through the dynamite lying in the event's cell. The first
                // match decides, and if there is none nobody speaks.
                for (const core::Dynamite& d : game.dynamite) {
                    if (core::cell_of(d.x) != e.x || core::cell_of(d.y) != e.y) continue;
                    remark(d.owner, 12);
                    break;
                }
                break;
            case EventKind::BombKicked:
                for (uint64_t q = 0; q < game.players.size(); ++q) {
                    if (!game.players[q].alive) continue;
                    const auto [qx, qy] = cell(q);
                    // The kicker is taken to be the first living player, in slot order, in the
                    // bomb's cell or directly beside it. A diagonal neighbour has distance 2 and
                    // does not qualify.
                    if (std::abs(qx - e.x) + std::abs(qy - e.y) < 2) {
                        remark(q, 12);
                        // The search ends with that player even if remark stayed silent, so one
                        // kick gives a single draw at most.
                        break;
                    }
                }
                break;
            case EventKind::BombThrown:
                remark(e.player(), 18);
                break;
            case EventKind::PlayerStunned:
            case EventKind::HelmetBroken:
                if (!visible(e.player())) break;
                // Sent whatever the voice cooldown says; only the cry below waits for it.
                out.synth.push_back({SynthClip::Stunned});
                if (now - st.last_voice >= 2.0f) {
                    st.last_voice = now;
                    voice(e.player(), VoiceLine::Hurt);
                }
                break;
            case EventKind::PlayerDied: {
                if (!visible(e.player())) break;
                // The listener's own death may follow another voice after 0.8 seconds, while
                // another player's needs 2. One second after a remark, only the listener's would
                // be heard.
                const float gap = e.player() == listener ? 0.8f : 2.0f;
                if (now - st.last_voice >= gap) {
                    st.last_voice = now;
                    voice(e.player(), VoiceLine::Death);
                }
                break;
            }
            case EventKind::RoundOver:
            case EventKind::MatchOver:
                // The separate timer yields a single cry when a round's end and the match's end
                // arrive close together. Recent remarks do not block it, and the winner need not
                // be visible.
                if (e.winner().has_value() && now - st.last_victory >= 2.0f) {
                    st.last_victory = now;
                    st.last_voice = now;
                    voice(e.winner().slot, VoiceLine::Victory);
                }
                break;
            case EventKind::PlayerRevived:
                if (visible(e.player())) out.synth.push_back({SynthClip::Revived});
                break;
            default:
                break;
        }
    }
}

void play_event_sounds(dunavrel_engine::SystemCtx& ctx) {
    const dunavrel_engine::World& world = ctx.world();
    SfxOut out;
    // Called without checking the match or the events, because the timers and memories in its
    // state must keep up on quiet frames.
    event_sounds(ctx.local<EventSoundState>(), inputs::match(world), inputs::frame_events(world),
                 inputs::listener_seat(world), inputs::now_secs(world),
                 CampaignLookups{inputs::boss_cue_sound(world)}, out);
    // Messages go out list by list, so the order of events is kept within each list but not
    // between them.
    for (const PlaySfx& m : out.plain) ctx.send(m);
    for (const PlaySfxAt& m : out.placed) ctx.send(m);
    for (const PlaySfxPitched& m : out.pitched) ctx.send(m);
}

void play_event_synth(dunavrel_engine::SystemCtx& ctx) {
    const dunavrel_engine::World& world = ctx.world();
    const core::GameState* game = inputs::match(world);
    const auto races = inputs::races(world);
    const auto events = inputs::frame_events(world);
    // Nothing in event_synth runs on time alone, so frames without events can be skipped; the
    // races must be present because they are dereferenced below.
    if (game == nullptr || !races || events.empty()) return;
    SynthOut out;
    event_synth(ctx.local<EventSynthState>(), *game, events, *races, inputs::listener_seat(world),
                inputs::view(world), inputs::now_secs(world), out);
    for (const PlayVoice& m : out.voices) ctx.send(m);
    for (const PlaySynth& m : out.synth) ctx.send(m);
}

}  // namespace dunavrel_client::audio
