// Event decoding. The fields of each kind, in wire order, are the core's event layouts; the
// table below gives each field type its wire form and bounds, and the value lands in the core
// record's bytes where the layout puts it.
#include "protocol/src/records/events.hpp"

#include <array>

#include "core/src/state/event_table.hpp"
#include "protocol/src/records/wire_enums.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::EventFieldType;
using dunavrel_core::GameEvent;
using Raw = std::array<uint8_t, dunavrel_core::EVENT_BYTES>;

struct EventFieldForm {
    EventFieldType type;
    WireForm form;
    uint32_t variants;
};

// Indexed by the core's field type.
constexpr std::array<EventFieldForm, 10> EVENT_FIELD_FORMS = {{
    {EventFieldType::U8, WireForm::U8, 0},
    {EventFieldType::Bool, WireForm::Bool, 0},
    {EventFieldType::U16, WireForm::U16, 0},
    {EventFieldType::I32, WireForm::I32, 0},
    {EventFieldType::Item, WireForm::Enum, WIRE_ITEM_KINDS},
    {EventFieldType::Curse, WireForm::Enum, WIRE_CURSE_KINDS},
    {EventFieldType::Dir, WireForm::Enum, WIRE_DIRECTIONS},
    {EventFieldType::Boss, WireForm::Enum, WIRE_BOSS_KINDS},
    {EventFieldType::OptSlot, WireForm::Option, 0},  // tag, then the slot byte
    {EventFieldType::Cause, WireForm::Choice, WIRE_DEATH_CAUSES},
}};

consteval bool forms_follow_types() {
    for (size_t i = 0; i < EVENT_FIELD_FORMS.size(); ++i)
        if (static_cast<size_t>(EVENT_FIELD_FORMS[i].type) != i) return false;
    return true;
}
static_assert(forms_follow_types());
static_assert(dunavrel_core::EVENT_LAYOUTS.size() == WIRE_EVENT_KINDS);

// The field's value as the record holds it (two-byte fields: first byte low).
uint32_t read_field(WireReader& r, const EventFieldForm& f) {
    switch (f.form) {
        case WireForm::U8:
            return r.read_u8();
        case WireForm::Bool:
            return r.read_bool() ? 1 : 0;
        case WireForm::U16:
            return r.read_u16();
        case WireForm::I32:
            return static_cast<uint32_t>(r.read_i32());
        case WireForm::Enum:
            return r.read_index(f.variants);
        case WireForm::Option: {
            if (!r.read_option()) return 0;
            return 1u | static_cast<uint32_t>(r.read_u8()) << 8;
        }
        case WireForm::Choice: {
            // The record keeps no owner for the causes that carry none.
            const dunavrel_core::DeathCause cause = read_death_cause(r, 0);
            return static_cast<uint32_t>(cause.kind) | static_cast<uint32_t>(cause.owner) << 8;
        }
        case WireForm::U32:
        case WireForm::U64:
        case WireForm::F32:
        case WireForm::Record:
        case WireForm::List:
        case WireForm::Array:
            break;
    }
    return 0;
}

GameEvent read_event(WireReader& r) {
    const size_t start = r.position();
    const uint32_t index = r.read_index(WIRE_EVENT_KINDS);
    if (r.failed()) return {};
    Raw raw{};
    raw[0] = static_cast<uint8_t>(index);
    const dunavrel_core::EventLayout& layout = dunavrel_core::EVENT_LAYOUTS[index];
    for (const dunavrel_core::EventFieldAt& at : layout.fields()) {
        const auto& info = dunavrel_core::EVENT_FIELDS[static_cast<size_t>(at.field)];
        const uint32_t v = read_field(r, EVENT_FIELD_FORMS[static_cast<size_t>(info.type)]);
        for (size_t i = 0; i < info.width; ++i)
            raw[at.offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    if (r.failed()) return {};
    const auto event = dunavrel_core::event_from_bytes(raw);
    if (!event) {
        // Every value was range-checked above; a refusal here means the tables disagree.
        r.fail(DecodeErrorKind::InvalidValue, start);
        return {};
    }
    return *event;
}

}  // namespace

std::expected<std::vector<GameEvent>, DecodeError> decode_event_list(WireReader& r,
                                                                     uint64_t count) {
    std::vector<GameEvent> events = read_list<GameEvent>(r, count, read_event);
    if (r.failed()) return std::unexpected(*r.error());
    return events;
}

}  // namespace dunavrel_protocol
