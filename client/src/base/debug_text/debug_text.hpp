// The one-line text forms of the records the screens show: a screen concatenates the forms of
// what it shows into its signature and rebuilds only when that text changes; the automated runs
// write a few of them to their log. The forms are never read back. Equal values give equal
// forms, different values different ones, and a form never holds a line feed.
//
// A record prints `Name { field: value, … }`, a unit variant its name, a variant with one
// payload `Name(payload)`, opt `None`/`Some(x)`, lists `[a, b]`, sets and maps `{…}` in
// ascending order, tuples `(a, b)`. Other modules write the forms of their own records with
// `Record`, `put_variant` and `put`.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/match_setup.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/state/ranked_report.hpp"

namespace dunavrel_client::debug_text {

// ---- The value kinds.

void put_int(std::string& out, int64_t v);
void put_uint(std::string& out, uint64_t v);
void put_flag(std::string& out, bool v);
// A byte used as a flag: 0 and 1 print as false and true, any other value as its number.
void put_flag_byte(std::string& out, uint8_t v);
// The shortest decimal that reads back to the same value, with a digit after the point;
// exponent form at 1e16 and above or below 1e-4 ("1e16", "2.5e-5").
void put_float(std::string& out, double v);
void put_float32(std::string& out, float v);
// Between double quotes: `"`, `\`, tab, carriage return, line feed and the zero character
// escaped; other characters that do not print as `\u{hex}`; a byte that is not UTF-8 as
// `\x{hex}`.
void put_text(std::string& out, std::string_view v);
// A value's name from a table of names by discriminant; a value past the table prints its
// number.
void put_name(std::string& out, std::span<const std::string_view> names, uint64_t value);

// ---- The records of the protocol, the core and the UI kit; the API and the tutorial write
// the forms of their own records beside them.

void debug_text(const dunavrel_core::Mode& v, std::string& out);
void debug_text(const dunavrel_core::Direction& v, std::string& out);
void debug_text(const dunavrel_core::BotLevel& v, std::string& out);
void debug_text(const dunavrel_core::Items& v, std::string& out);
void debug_text(const dunavrel_core::ArenaIndex& v, std::string& out);
void debug_text(const dunavrel_core::MapId& v, std::string& out);
void debug_text(const dunavrel_core::MapChoice& v, std::string& out);
void debug_text(const dunavrel_core::Rules& v, std::string& out);
void debug_text(const dunavrel_core::Difficulty& v, std::string& out);
void debug_text(const dunavrel_core::Ending& v, std::string& out);
void debug_text(const dunavrel_core::Kit& v, std::string& out);
void debug_text(const dunavrel_core::Medals& v, std::string& out);
void debug_text(const dunavrel_core::CampaignRun& v, std::string& out);
// The items_off field of the rules, a mask of switched-off item kinds: `ItemSet(mask)`.
void put_item_set(std::string& out, dunavrel_core::ItemSet v);

void debug_text(const dunavrel_protocol::Race& v, std::string& out);
void debug_text(const dunavrel_protocol::RoomStatus& v, std::string& out);
void debug_text(const dunavrel_protocol::RankBadge& v, std::string& out);
void debug_text(const dunavrel_protocol::ClanEmblem& v, std::string& out);
void debug_text(const dunavrel_protocol::Looks& v, std::string& out);
void debug_text(const dunavrel_protocol::MemberView& v, std::string& out);
void debug_text(const dunavrel_protocol::RoomSettings& v, std::string& out);
void debug_text(const dunavrel_protocol::RoomView& v, std::string& out);
void debug_text(const dunavrel_protocol::QueueStatus& v, std::string& out);
void debug_text(const dunavrel_protocol::ServerError& v, std::string& out);
// A close code prints by its reason's name.
void debug_text(const dunavrel_protocol::CloseCode& v, std::string& out);
void debug_text(const dunavrel_protocol::DisconnectReason& v, std::string& out);
// `Play`, `Win`, `Top3`, `Kills` or `PlayMode(mode)`.
void debug_text(const dunavrel_protocol::MissionKindWire& v, std::string& out);

void debug_text(const ui_kit::League& v, std::string& out);
void debug_text(const ui_kit::ClanEmblem& v, std::string& out);
void debug_text(const ui_kit::Chip& v, std::string& out);

// ---- Any value: the kinds above by type, a record by its `debug_text`.

template <class T>
void put(std::string& out, const T& v);

namespace detail {
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_set : std::false_type {};
template <class T, class C, class A>
struct is_set<std::set<T, C, A>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class K, class V, class C, class A>
struct is_map<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct is_tuple : std::false_type {};
template <class... T>
struct is_tuple<std::tuple<T...>> : std::true_type {};
template <class A, class B>
struct is_tuple<std::pair<A, B>> : std::true_type {};
template <class T>
struct is_list : std::false_type {};
template <class T, class A>
struct is_list<std::vector<T, A>> : std::true_type {};
template <class T, size_t N>
struct is_list<std::array<T, N>> : std::true_type {};
template <class T, size_t N>
struct is_list<std::span<T, N>> : std::true_type {};

template <class R>
void put_sequence(std::string& out, char open, char close, const R& items) {
    out += open;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ", ";
        first = false;
        put(out, item);
    }
    out += close;
}
}  // namespace detail

template <class T>
void put(std::string& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        put_flag(out, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>)
            put_float32(out, v);
        else
            put_float(out, static_cast<double>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            put_int(out, static_cast<int64_t>(v));
        else
            put_uint(out, static_cast<uint64_t>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        put_text(out, std::string_view(v));
    } else if constexpr (detail::is_optional<T>::value) {
        if (!v) {
            out += "None";
        } else {
            out += "Some(";
            put(out, *v);
            out += ')';
        }
    } else if constexpr (detail::is_map<T>::value) {
        // Text keys of a std::map are in byte-wise order already.
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ", ";
            first = false;
            put(out, key);
            out += ": ";
            put(out, value);
        }
        out += '}';
    } else if constexpr (detail::is_set<T>::value) {
        detail::put_sequence(out, '{', '}', v);
    } else if constexpr (detail::is_list<T>::value) {
        detail::put_sequence(out, '[', ']', v);
    } else if constexpr (detail::is_tuple<T>::value) {
        out += '(';
        std::apply(
            [&](const auto&... items) {
                bool first = true;
                ((out += first ? "" : ", ", first = false, put(out, items)), ...);
            },
            v);
        out += ')';
    } else {
        debug_text(v, out);
    }
}

// The form of one value as its own text.
template <class T>
[[nodiscard]] std::string form(const T& v) {
    std::string out;
    put(out, v);
    return out;
}

// A record (or a record-like variant): `Record(out, "Name").field("a", a).field("b", b).end()`;
// a record without fields prints its name alone.
class Record {
  public:
    Record(std::string& out, std::string_view name) : out_(out) { out_ += name; }
    template <class T>
    Record& field(std::string_view name, const T& v) {
        return field_with(name, [&v](std::string& o) { put(o, v); });
    }
    // A field whose value is written by the caller (`write(out)`).
    template <class F>
    Record& field_with(std::string_view name, F&& write) {
        out_ += first_ ? " { " : ", ";
        first_ = false;
        out_ += name;
        out_ += ": ";
        write(out_);
        return *this;
    }
    void end() {
        if (!first_) out_ += " }";
    }

  private:
    std::string& out_;
    bool first_ = true;
};

// A variant with one unnamed payload, or a record with one unnamed field: `Name(payload)`.
template <class T>
void put_variant(std::string& out, std::string_view name, const T& payload) {
    out += name;
    out += '(';
    put(out, payload);
    out += ')';
}

}  // namespace dunavrel_client::debug_text
