// Event records: building them by field, the 20-byte form and the text form, all read off one
// layout table.
#include "core/src/state/events.hpp"

#include <initializer_list>

#include "core/src/state/check.hpp"
#include "core/src/state/event_table.hpp"

namespace dunavrel_core {

namespace {

using Raw = std::array<uint8_t, EVENT_BYTES>;

// The table must agree with the enumeration and fit the record; checked once, at build time.
consteval bool layouts_are_sound() {
    // The index is compared with each layout's own kind because layout_of later finds a layout by
    // plain indexing. An entry out of place would give every lookup of that kind another kind's
    // fields.
    for (size_t k = 0; k < EVENT_LAYOUTS.size(); ++k) {
        const EventLayout& layout = EVENT_LAYOUTS[k];
        if (static_cast<size_t>(layout.kind) != k || layout.name.empty()) return false;
        // One bit per byte of the record, so two fields that share a byte show up as a bit already
        // set.
        uint32_t used = 1;  // byte 0 is the discriminant
        for (const EventFieldAt& f : layout.fields()) {
            const uint8_t width = EVENT_FIELDS[static_cast<size_t>(f.field)].width;
            // Four-byte fields must sit on one of the i32 places, that is offset 4, 8, 12 or 16,
            // and narrower ones must stay inside bytes 1 to 3. A two-byte field at offset 2 passes
            // (2 + 2 = 4), while at offset 3 it fails (3 + 2 = 5).
            const bool wide = width == 4;
            if (wide ? (f.offset < 4 || f.offset % 4 != 0) : (f.offset < 1 || f.offset + width > 4))
                return false;
            // Stops a four-byte field at offset 20, which is aligned but past the end. It also
            // keeps the shift below within the 20 low bits of the mask.
            if (f.offset + width > EVENT_BYTES) return false;
            // A field of width 2 at offset 2 gives (4 - 1) << 2 = 0b1100, the bits of bytes 2 and
            // 3.
            const uint32_t mask = ((1u << width) - 1) << f.offset;
            if (used & mask) return false;
            used |= mask;
        }
    }
    return true;
}
static_assert(layouts_are_sound());

// Returns null for a number past the table, since a kind may have been cast from any byte. Callers
// must test the result before reading fields; the direct index relies on the order proved by
// layouts_are_sound.
const EventLayout* layout_of(EventKind kind) {
    const auto k = static_cast<size_t>(kind);
    return k < EVENT_LAYOUTS.size() ? &EVENT_LAYOUTS[k] : nullptr;
}

// Indexes without a bounds check, so the argument must be a real enumerator, as it is when it
// comes from a layout or a constructor here.
const EventFieldInfo& info_of(EventField field) {
    return EVENT_FIELDS[static_cast<size_t>(field)];
}

// A linear search through the kind's own fields. Null means the kind does not carry the field,
// which build and field_value turn into a failed check.
const EventFieldAt* find_field(const EventLayout& layout, EventField field) {
    for (const EventFieldAt& f : layout.fields())
        if (f.field == field) return &f;
    return nullptr;
}

// Assembles the number by shifts, so the result does not depend on the host's byte order: bytes
// 0x34, 0x12 read as 0x1234. The width must be at most 4 and the range must lie inside the record;
// neither is tested here, as both follow from the checked table.
uint32_t read_le(const Raw& raw, size_t offset, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(raw[offset + i]) << (8 * i);
    return v;
}

// Stores the low `width` bytes and drops the rest: 0x1234 written with width 1 leaves just 0x34.
void write_le(Raw& raw, size_t offset, size_t width, uint32_t v) {
    for (size_t i = 0; i < width; ++i) raw[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Goes member by member instead of copying memory, so the i32s come out little-endian on any host.
// The offsets here must match those in event_of, or a record would not survive a round trip.
Raw raw_of(const GameEvent& e) {
    Raw raw{};
    raw[0] = static_cast<uint8_t>(e.kind);
    raw[1] = e.byte1;
    raw[2] = e.byte2;
    raw[3] = e.byte3;
    write_le(raw, 4, 4, static_cast<uint32_t>(e.x));
    write_le(raw, 8, 4, static_cast<uint32_t>(e.y));
    write_le(raw, 12, 4, static_cast<uint32_t>(e.from_x));
    write_le(raw, 16, 4, static_cast<uint32_t>(e.from_y));
    return raw;
}

// The inverse of raw_of. It validates nothing, so the kind may be outside the table if the caller
// has not tested it. The signed casts wrap, so 0xFFFFFFFF becomes -1.
GameEvent event_of(const Raw& raw) {
    GameEvent e;
    e.kind = static_cast<EventKind>(raw[0]);
    e.byte1 = raw[1];
    e.byte2 = raw[2];
    e.byte3 = raw[3];
    e.x = static_cast<int32_t>(read_le(raw, 4, 4));
    e.y = static_cast<int32_t>(read_le(raw, 8, 4));
    e.from_x = static_cast<int32_t>(read_le(raw, 12, 4));
    e.from_y = static_cast<int32_t>(read_le(raw, 16, 4));
    return e;
}

// Shared by canonical and value_text, so the bytes that are kept and the owner that is printed
// follow the same rule.
bool owner_matters(uint8_t cause_kind) {
    return cause_kind == static_cast<uint8_t>(DeathCauseKind::Flame) ||
           cause_kind == static_cast<uint8_t>(DeathCauseKind::Collapse);
}

constexpr std::array<std::string_view, 2> BOOL_NAMES = {"false", "true"};
// The decoder uses the size of this table to accept tag bytes 0 and 1 and refuse the others;
// value_text spells the option out itself.
constexpr std::array<std::string_view, 2> OPTION_TAGS = {"None", "Some"};

// The names of a field type's values, by number, checked against the field's first byte;
// empty for plain numbers, which take any value.
std::span<const std::string_view> value_names(EventFieldType type) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a newly added type.
    switch (type) {
        case EventFieldType::Bool:
            return BOOL_NAMES;
        case EventFieldType::Item:
            return ITEM_KIND_NAMES;
        case EventFieldType::Curse:
            return CURSE_KIND_NAMES;
        case EventFieldType::Dir:
            return DIRECTION_NAMES;
        case EventFieldType::Boss:
            return BOSS_KIND_NAMES;
        case EventFieldType::OptSlot:
            return OPTION_TAGS;
        case EventFieldType::Cause:
            return DEATH_CAUSE_NAMES;
        case EventFieldType::U8:
        case EventFieldType::U16:
        case EventFieldType::I32:
            break;
    }
    return {};
}

// Keeps the kind's fields and, inside them, only the bytes that mean something, so that equal
// content gives equal records whatever the sender left in the rest.
Raw canonical(const Raw& in) {
    // Starts from zeros and copies in what the layout names, so a byte that no field claims ends
    // up 0 without being listed.
    Raw out{};
    out[0] = in[0];
    const EventLayout* layout = layout_of(static_cast<EventKind>(in[0]));
    // With an unknown kind there is no telling which bytes matter, so the discriminant alone
    // survives.
    if (layout == nullptr) return out;
    for (const EventFieldAt& f : layout->fields()) {
        const EventFieldInfo& info = info_of(f.field);
        for (size_t i = 0; i < info.width; ++i) out[f.offset + i] = in[f.offset + i];
        // An absent slot has no number: tag 0 followed by 7 becomes 0, 0. Otherwise two records
        // that both say None could compare unequal and hash differently.
        if (info.type == EventFieldType::OptSlot && out[f.offset] == 0) out[f.offset + 1] = 0;
        // The same rule for causes without an owner. This is why player_died may be given any
        // owner: it is dropped here unless the cause is Flame or Collapse.
        if (info.type == EventFieldType::Cause && !owner_matters(out[f.offset]))
            out[f.offset + 1] = 0;
    }
    return out;
}

// One argument of build: which field to set, and its value already turned into unsigned bits by
// u32, opt or byte_of where needed.
struct FieldValue {
    EventField field;
    uint32_t value;  // two-byte fields: first byte in the low bits
};

// Every named constructor goes through here, so a constructor that disagrees with the table
// stops at its first use instead of writing bytes another kind's reader would misread.
GameEvent build(EventKind kind, std::initializer_list<FieldValue> values) {
    // Places are looked up by field, so the order of the values in a constructor's list has no
    // effect on the bytes; it needs just the right set of fields for the kind.
    const EventLayout* layout = layout_of(kind);
    DUNAVREL_CHECK(layout != nullptr, "event kind out of range");
    // Works together with the lookup below. As long as a caller names each field once, an equal
    // count and a successful lookup for each value mean that no field of the kind was left unset.
    DUNAVREL_CHECK(values.size() == layout->field_count, "event built with the wrong fields");
    Raw raw{};
    raw[0] = static_cast<uint8_t>(kind);
    for (const FieldValue& v : values) {
        const EventFieldAt* at = find_field(*layout, v.field);
        DUNAVREL_CHECK(at != nullptr, "event built with a field its kind lacks");
        // The width comes from the field's own entry, so a one-byte field cannot spill into its
        // neighbour even if the value has higher bits set.
        write_le(raw, at->offset, info_of(v.field).width, v.value);
    }
    // Going through canonical makes a built event equal to the same event after encoding and
    // decoding.
    return event_of(canonical(raw));
}

// Common path of the typed accessors: it lays the event out as bytes and reads the field at the
// place its kind gives. The result is zero-extended, so signed accessors must cast it back: points
// of -5 arrive as 0xFFFFFFFB.
uint32_t field_value(const GameEvent& e, EventField field) {
    // The members are public, so the kind may have been set by hand to a number outside the table.
    const EventLayout* layout = layout_of(e.kind);
    DUNAVREL_CHECK(layout != nullptr, "event kind out of range");
    const EventFieldAt* at = find_field(*layout, field);
    DUNAVREL_CHECK(at != nullptr, "event field read from a kind that lacks it");
    return read_le(raw_of(e), at->offset, info_of(field).width);
}

// Keeps the bit pattern, so -1 becomes 0xFFFFFFFF. The explicit cast is also needed because brace
// initialisation of FieldValue refuses a narrowing conversion from a signed value.
uint32_t u32(int32_t v) {
    return static_cast<uint32_t>(v);
}
// The tag goes in the low byte and the slot above it, so slot 3 packs to 0x301 and is stored as
// bytes 1, 3. None packs to 0.
uint32_t opt(OptSlot s) {
    return s.has_value() ? 1u | (static_cast<uint32_t>(s.slot) << 8) : 0u;
}
uint32_t byte_of(auto e) {
    return static_cast<uint8_t>(e);
}

// Falls back to the number when there is no name, so a value set by hand still prints: a flag of 2
// gives "2".
std::string name_or_number(std::span<const std::string_view> names, uint32_t v) {
    return v < names.size() ? std::string(names[v]) : std::to_string(v);
}

// Appends rather than chaining operator+, which trips a false -Wrestrict in GCC 12.
std::string in_parens(std::string_view name, uint32_t v) {
    std::string text(name);
    text += '(';
    text += std::to_string(v);
    text += ')';
    return text;
}

std::string value_text(EventFieldType type, uint32_t v) {
    // The two halves have a meaning of their own for OptSlot and Cause alone, where the first byte
    // is the tag or cause and the second the slot or owner.
    const uint32_t lo = v & 0xFF;
    const uint32_t hi = v >> 8;
    switch (type) {
        case EventFieldType::U8:
        case EventFieldType::U16:
            return std::to_string(v);
        case EventFieldType::I32:
            // Without the cast a coordinate of -1 would print as 4294967295.
            return std::to_string(static_cast<int32_t>(v));
        case EventFieldType::OptSlot:
            if (lo == 1) return in_parens("Some", hi);
            // A tag other than 0 or 1 prints as a bare number, and the second byte is left out.
            return lo == 0 ? "None" : std::to_string(lo);
        case EventFieldType::Cause: {
            std::string text = name_or_number(DEATH_CAUSE_NAMES, lo);
            // Flame and Collapse are record-like variants: their owner prints as a named field.
            if (owner_matters(static_cast<uint8_t>(lo))) {
                text += " { owner: ";
                text += std::to_string(hi);
                text += " }";
            }
            return text;
        }
        // These types are one byte wide and need no special form, so they leave the switch for the
        // shared name lookup below.
        case EventFieldType::Bool:
        case EventFieldType::Item:
        case EventFieldType::Curse:
        case EventFieldType::Dir:
        case EventFieldType::Boss:
            break;
    }
    return name_or_number(value_names(type), v);
}

}  // namespace

// The empty list passes the count check in build just for kinds without fields, so a kind that
// needs data cannot be made this way by mistake.
GameEvent GameEvent::unit(EventKind kind) {
    return build(kind, {});
}
GameEvent GameEvent::at(EventKind kind, int32_t x, int32_t y) {
    return build(kind, {{EventField::X, u32(x)}, {EventField::Y, u32(y)}});
}
GameEvent GameEvent::of_player(EventKind kind, uint8_t slot) {
    return build(kind, {{EventField::Player, slot}});
}

GameEvent GameEvent::round_start(uint16_t round) {
    return build(EventKind::RoundStart, {{EventField::Round, round}});
}
GameEvent GameEvent::item_picked(uint8_t slot, ItemKind item) {
    return build(EventKind::ItemPicked,
                 {{EventField::Player, slot}, {EventField::Item, byte_of(item)}});
}
GameEvent GameEvent::pickaxe_hit(uint8_t slot, int32_t x, int32_t y, bool done) {
    return build(EventKind::PickaxeHit, {{EventField::Player, slot},
                                         {EventField::X, u32(x)},
                                         {EventField::Y, u32(y)},
                                         {EventField::Done, done ? 1u : 0u}});
}
GameEvent GameEvent::cursed(uint8_t slot, CurseKind curse) {
    return build(EventKind::Cursed,
                 {{EventField::Player, slot}, {EventField::Curse, byte_of(curse)}});
}
GameEvent GameEvent::player_died(uint8_t slot, DeathCause cause) {
    // Same packing as opt: cause in the low byte, owner in the high one. cause() takes it apart
    // again, so the two must change together.
    const uint32_t packed = byte_of(cause.kind) | (static_cast<uint32_t>(cause.owner) << 8);
    return build(EventKind::PlayerDied, {{EventField::Player, slot}, {EventField::Cause, packed}});
}
GameEvent GameEvent::splashed(uint8_t slot, int32_t x, int32_t y) {
    return build(EventKind::Splashed,
                 {{EventField::Player, slot}, {EventField::X, u32(x)}, {EventField::Y, u32(y)}});
}
GameEvent GameEvent::scored(uint8_t slot, int32_t points) {
    return build(EventKind::Scored,
                 {{EventField::Player, slot}, {EventField::Points, u32(points)}});
}
GameEvent GameEvent::multi_kill(uint8_t slot, uint8_t count) {
    return build(EventKind::MultiKill, {{EventField::Player, slot}, {EventField::Count, count}});
}
GameEvent GameEvent::item_dropped(int32_t x, int32_t y, int32_t from_x, int32_t from_y,
                                  ItemKind item) {
    return build(EventKind::ItemDropped, {{EventField::X, u32(x)},
                                          {EventField::Y, u32(y)},
                                          {EventField::FromX, u32(from_x)},
                                          {EventField::FromY, u32(from_y)},
                                          {EventField::Item, byte_of(item)}});
}
GameEvent GameEvent::gold_picked(uint8_t slot, uint8_t amount, uint8_t bag) {
    return build(
        EventKind::GoldPicked,
        {{EventField::Player, slot}, {EventField::Amount, amount}, {EventField::Bag, bag}});
}
GameEvent GameEvent::gold_banked(uint8_t slot, uint8_t run) {
    return build(EventKind::GoldBanked, {{EventField::Player, slot}, {EventField::Run, run}});
}
GameEvent GameEvent::deposit_done(uint8_t slot, uint8_t amount) {
    return build(EventKind::DepositDone,
                 {{EventField::Player, slot}, {EventField::Amount, amount}});
}
GameEvent GameEvent::gold_dropped(int32_t x, int32_t y, int32_t from_x, int32_t from_y,
                                  uint8_t amount) {
    return build(EventKind::GoldDropped, {{EventField::X, u32(x)},
                                          {EventField::Y, u32(y)},
                                          {EventField::FromX, u32(from_x)},
                                          {EventField::FromY, u32(from_y)},
                                          {EventField::Amount, amount}});
}
GameEvent GameEvent::trolley_departs(uint8_t trolley) {
    return build(EventKind::TrolleyDeparts, {{EventField::Trolley, trolley}});
}
GameEvent GameEvent::bomb_boarded(uint8_t trolley) {
    return build(EventKind::BombBoarded, {{EventField::Trolley, trolley}});
}
// A draw needs no kind of its own: an empty winner is stored as two zero bytes.
GameEvent GameEvent::round_over(OptSlot winner) {
    return build(EventKind::RoundOver, {{EventField::Winner, opt(winner)}});
}
GameEvent GameEvent::match_over(OptSlot winner) {
    return build(EventKind::MatchOver, {{EventField::Winner, opt(winner)}});
}
// DownedBy is a separate field from By because it is optional and takes a tag byte as well as the
// slot; the rescue and revive events below always name a player and use the one-byte By.
GameEvent GameEvent::player_downed(uint8_t slot, OptSlot by) {
    return build(EventKind::PlayerDowned,
                 {{EventField::Player, slot}, {EventField::DownedBy, opt(by)}});
}
GameEvent GameEvent::player_rescued(uint8_t slot, uint8_t by) {
    return build(EventKind::PlayerRescued, {{EventField::Player, slot}, {EventField::By, by}});
}
GameEvent GameEvent::player_revived(uint8_t slot, uint8_t by) {
    return build(EventKind::PlayerRevived, {{EventField::Player, slot}, {EventField::By, by}});
}
GameEvent GameEvent::enemy_hurt(int32_t x, int32_t y, uint8_t kind) {
    return build(EventKind::EnemyHurt,
                 {{EventField::X, u32(x)}, {EventField::Y, u32(y)}, {EventField::Kind, kind}});
}
GameEvent GameEvent::enemy_died(int32_t x, int32_t y, uint8_t kind, uint8_t by) {
    return build(EventKind::EnemyDied, {{EventField::X, u32(x)},
                                        {EventField::Y, u32(y)},
                                        {EventField::Kind, kind},
                                        {EventField::By, by}});
}
GameEvent GameEvent::switch_hit(int32_t x, int32_t y, bool on) {
    return build(
        EventKind::SwitchHit,
        {{EventField::X, u32(x)}, {EventField::Y, u32(y)}, {EventField::On, on ? 1u : 0u}});
}
GameEvent GameEvent::boss_stage(uint8_t stage) {
    return build(EventKind::BossStage, {{EventField::Stage, stage}});
}
GameEvent GameEvent::boss_charge(Direction dir) {
    return build(EventKind::BossCharge, {{EventField::Dir, byte_of(dir)}});
}
GameEvent GameEvent::boss_hit(uint8_t hp, int32_t x, int32_t y) {
    return build(EventKind::BossHit,
                 {{EventField::Hp, hp}, {EventField::X, u32(x)}, {EventField::Y, u32(y)}});
}
// Ax and Ay are fields in their own right, so this kind is read with ax() and ay() and prints
// those fields under their own names from the table.
GameEvent GameEvent::eel_surfaced(int32_t x, int32_t y, int32_t ax, int32_t ay) {
    return build(EventKind::EelSurfaced, {{EventField::X, u32(x)},
                                          {EventField::Y, u32(y)},
                                          {EventField::Ax, u32(ax)},
                                          {EventField::Ay, u32(ay)}});
}
GameEvent GameEvent::boss_cue(BossKind brain, uint8_t cue, int32_t x, int32_t y) {
    return build(EventKind::BossCue, {{EventField::Brain, byte_of(brain)},
                                      {EventField::Cue, cue},
                                      {EventField::X, u32(x)},
                                      {EventField::Y, u32(y)}});
}

uint16_t GameEvent::round() const {
    return static_cast<uint16_t>(field_value(*this, EventField::Round));
}
uint8_t GameEvent::player() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Player));
}
// The cast itself checks no range. Events from event_from_bytes have had this byte checked against
// the item names; those filled in by hand have not.
ItemKind GameEvent::item() const {
    return static_cast<ItemKind>(field_value(*this, EventField::Item));
}
bool GameEvent::done() const {
    return field_value(*this, EventField::Done) != 0;
}
CurseKind GameEvent::curse() const {
    return static_cast<CurseKind>(field_value(*this, EventField::Curse));
}
// For causes other than Flame and Collapse the owner reads as 0 in a canonical event, so test the
// kind before using it: 0 does not tell an owner of 0 from no owner.
DeathCause GameEvent::cause() const {
    const uint32_t v = field_value(*this, EventField::Cause);
    return {static_cast<DeathCauseKind>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}
int32_t GameEvent::points() const {
    return static_cast<int32_t>(field_value(*this, EventField::Points));
}
uint8_t GameEvent::count() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Count));
}
uint8_t GameEvent::amount() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Amount));
}
uint8_t GameEvent::bag() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Bag));
}
uint8_t GameEvent::run() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Run));
}
uint8_t GameEvent::trolley() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Trolley));
}
// Returns tag and slot as stored, undoing opt: bytes 1, 3 give slot 3, and 0, 0 give none.
OptSlot GameEvent::winner() const {
    const uint32_t v = field_value(*this, EventField::Winner);
    return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}
OptSlot GameEvent::downed_by() const {
    const uint32_t v = field_value(*this, EventField::DownedBy);
    return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}
// Not for PlayerDowned, whose field is DownedBy; calling this on it fails the check in
// field_value.
uint8_t GameEvent::by() const {
    return static_cast<uint8_t>(field_value(*this, EventField::By));
}
uint8_t GameEvent::enemy_kind() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Kind));
}
bool GameEvent::on() const {
    return field_value(*this, EventField::On) != 0;
}
uint8_t GameEvent::stage() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Stage));
}
Direction GameEvent::dir() const {
    return static_cast<Direction>(field_value(*this, EventField::Dir));
}
uint8_t GameEvent::hp() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Hp));
}
BossKind GameEvent::brain() const {
    return static_cast<BossKind>(field_value(*this, EventField::Brain));
}
uint8_t GameEvent::cue() const {
    return static_cast<uint8_t>(field_value(*this, EventField::Cue));
}
int32_t GameEvent::ax() const {
    return static_cast<int32_t>(field_value(*this, EventField::Ax));
}
int32_t GameEvent::ay() const {
    return static_cast<int32_t>(field_value(*this, EventField::Ay));
}

// Cleans the record again even though build already did, because public members can be changed
// after construction. A kind outside the table is encoded as its number followed by 19 zeros,
// which event_from_bytes then refuses.
std::array<uint8_t, EVENT_BYTES> event_bytes(const GameEvent& event) {
    return canonical(raw_of(event));
}

std::expected<GameEvent, EventDecodeError> event_from_bytes(std::span<const uint8_t> bytes) {
    using Error = EventDecodeError;
    // Must come before any byte is read. A buffer of 12 bytes reports offset 12, the place where
    // the data ran out.
    if (bytes.size() < EVENT_BYTES)
        return std::unexpected(Error{Error::Kind::TooShort, bytes.size()});
    Raw raw{};
    for (size_t i = 0; i < EVENT_BYTES; ++i) raw[i] = bytes[i];
    const EventLayout* layout = layout_of(static_cast<EventKind>(raw[0]));
    // The offset is 0 because the discriminant is the byte at fault.
    if (layout == nullptr) return std::unexpected(Error{Error::Kind::UnknownKind, 0});
    // A value outside its enumeration would index past some view's table later; refuse it here.
    for (const EventFieldAt& f : layout->fields()) {
        // Plain numbers have no names and skip the test, so a player slot or an enemy's kind byte
        // is accepted with any value and range checks on it are left to the reader.
        const auto names = value_names(info_of(f.field).type);
        // Tests the first byte of the field: the flag, enumerator, option tag or cause. The slot
        // or owner in a second byte is taken as it is. The first failure in the layout's field
        // order is the one reported.
        if (!names.empty() && raw[f.offset] >= names.size())
            return std::unexpected(Error{Error::Kind::BadValue, f.offset});
    }
    // Stray bytes from the sender are not an error; they are zeroed here, so re-encoding the
    // result may differ from the input in those bytes.
    return event_of(canonical(raw));
}

std::string_view event_kind_name(EventKind kind) {
    const EventLayout* layout = layout_of(kind);
    return layout != nullptr ? layout->name : std::string_view{};
}

std::string event_text(const GameEvent& event) {
    const EventLayout* layout = layout_of(event.kind);
    // An unknown kind has no layout to walk, so just its number is printed, for instance "200".
    if (layout == nullptr) return std::to_string(static_cast<unsigned>(event.kind));
    std::string text(layout->name);
    if (layout->field_count == 0) return text;
    // Reads the members as they stand, without canonical, so unused bytes that are not 0 do not
    // show up in the text.
    const Raw raw = raw_of(event);
    text += " {";
    // The first field follows the brace with a space and later ones follow a comma, so no trailing
    // separator has to be removed.
    const char* sep = " ";
    for (const EventFieldAt& f : layout->fields()) {
        const EventFieldInfo& info = info_of(f.field);
        text += sep;
        text += info.name;
        text += ": ";
        text += value_text(info.type, read_le(raw, f.offset, info.width));
        sep = ", ";
    }
    text += " }";
    return text;
}

}  // namespace dunavrel_core
