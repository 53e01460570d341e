// The pairing modal: its focus list and entries, the QR picture of the join link, and the tree
// rebuilt whole whenever something it shows may have changed.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

#include "client/src/online/remote_pad_ui/inputs.hpp"
#include "client/src/online/remote_pad_ui/parts.hpp"
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::remote_pad_ui {
namespace {

namespace ui = dunavrel_engine::ui;
namespace render = dunavrel_engine::render;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::World;
using texts::PadText;

// Builds the host's pairing modal and carries out its entries. show_pad_modal tests whether a
// rebuild is due and gathers the old roots; build_pad_modal then clears the changed flag, despawns
// those roots and, if the modal is open, spawns a new tree from a Build. The focus is a plain
// index in RemotePads that gets its meaning from pad_modal_focus_list, so the buttons spawned must
// match that list. Apart from the kick buttons, which call kick_pad themselves, activation goes
// through activate_pad_modal_item. The QR picture is cached in RemotePads under its link and
// outlives the trees that show it.
constexpr float QR_SIDE = 96.0f;
// The labels of the slots after the first, whose label is a text of the tables.
constexpr std::array<const char*, 4> SLOT_LABELS{"J1", "J2", "J3", "J4"};

// The pairing code and join link of a running session, none otherwise.
struct Invitation {
    std::string code;
    std::string join_url;
};
// A reconnecting session still carries its code and link, so the invitation stays on screen while
// the connection is being restored.
std::optional<Invitation> invitation_of(const remote_pad::PadStatus& status) {
    if (const auto* h = std::get_if<remote_pad::StatusHosted>(&status))
        return Invitation{h->code, h->join_url};
    if (const auto* r = std::get_if<remote_pad::StatusReconnecting>(&status))
        return Invitation{r->code, r->join_url};
    return std::nullopt;
}

// A reserved slot counts as taken although no pad is connected: it keeps its coloured border, its
// kick button and its place in the focus list.
bool occupied(const remote_pad::PadSlot& slot) {
    return slot.connected || slot.reserved;
}

// The world command of an entry: its effect, then what the effect queued.
std::function<void(World&)> entry_command(PadModalTag tag, uint64_t payload) {
    // Tag and payload are captured by value because the command runs after the build that made it
    // is gone.
    return [tag, payload](World& world) {
        activate_pad_modal_item(world, tag, payload);
        world.flush();
    };
}

std::string status_line(uint8_t lang, const remote_pad::PadStatus& status) {
    const auto t = [&](PadText key) { return std::string(inputs::text(lang, key)); };
    // The case numbers are positions in the PadStatus variant, so reordering its alternatives
    // changes the texts without a compile error. Only case 4 would notice, as std::get throws when
    // the index belongs to another type.
    switch (status.index()) {
        case 2:
            return t(PadText::ScanOrType);
        case 3:
            return t(PadText::Reconnecting);
        // The error's own text goes in brackets after the translated word, so a text of "timeout"
        // ends the line with "(timeout)".
        case 4:
            return t(PadText::ErrorWord) + " (" + std::get<remote_pad::StatusError>(status).text +
                   ")";
        default:
            return t(PadText::OpeningSession);
    }
}

// The QR picture for this build: the cached one for the same link, else a new one; none when
// the session holds no link or its link has no picture.
std::optional<render::Handle<render::Image>> qr_picture_for(remote_pad::RemotePads& pads,
                                                            render::Assets<render::Image>& images) {
    const auto invite = invitation_of(pads.status);
    if (!invite) return std::nullopt;
    // The link is the key, so a rebuild caused by a focus move or a resize reuses the picture and
    // encodes nothing.
    if (pads.qr_cache && pads.qr_cache->first == invite->join_url) return pads.qr_cache->second;
    const auto symbol = qr::encode_qr(invite->join_url);
    if (!symbol) return std::nullopt;
    const auto handle = qr::qr_image(*symbol, images);
    if (!handle) return std::nullopt;
    // The old link's picture is no longer shown anywhere: one picture is kept, never a pile.
    if (pads.qr_cache) images.remove(pads.qr_cache->second);
    // Link and picture are stored as one pair, and only once both encoding and image creation have
    // succeeded, so the key always belongs to the picture beside it.
    pads.qr_cache = std::pair{invite->join_url, *handle};
    return handle;
}

// Everything one build reads, gathered once so that all the spawn functions agree on focus, size
// and picture. The kit and the pads are borrowed, so it must not be kept after the build.
struct Build {
    const ui_kit::Kit& kit;
    uint8_t lang;
    const remote_pad::RemotePads& pads;
    PadModalItem focus;
    PadModalSize size;
    std::optional<render::Handle<render::Image>> picture;
    // Set when the session has a link but no picture came of it; it chooses the text shown in the
    // picture's place.
    bool link_too_long = false;

    std::string t(PadText key) const { return std::string(inputs::text(lang, key)); }
    bool focused(PadModalTag tag, uint64_t payload = 0) const {
        // Only Kick entries occur more than once, so only they compare the payload. A focus of
        // Kick with payload 2 lights the button of row 2 alone, while the other tags match
        // whatever the payload.
        return focus.tag == tag && (tag != PadModalTag::Kick || focus.payload == payload);
    }
    LinearColor label_colour(bool on) const { return on ? LinearColor::white() : parts::pale(); }
};

void spawn_title_row(ChildCommands& card, const Build& b) {
    ui::Node row;
    row.width = ui::Val::percent(100.0f);
    row.flex_direction = ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    card.spawn(row).with_children([&](ChildCommands& c) {
        parts::spawn_label(c, b.kit, b.t(PadText::ModalTitle), 10.5f, parts::gold(), true);
        // The X shares its tag with the Close button at the bottom, so both light up when the
        // focus is on Close.
        const bool on = b.focused(PadModalTag::Close);
        parts::spawn_button(
            c, b.kit,
            {ui::Val::px(22.0f), 18.0f, on ? inputs::FOCUS_FRAME : inputs::BUTTON_FRAME, "X", 6.2f,
             b.label_colour(on)},
            entry_command(PadModalTag::Close, 0));
    });
}

void spawn_qr_box(ChildCommands& body, const Build& b) {
    ui::Node box;
    // In the compact layout the box takes the card's inner width, the card less its padding of 10
    // on each side. A canvas of 400 gives a card of 380 and a box of 360.
    box.width = ui::Val::px(b.size.compact ? b.size.card_width - 20.0f : 150.0f);
    box.padding = ui::UiRect::all(ui::Val::px(6.0f));
    box.flex_direction = ui::FlexDirection::Column;
    box.row_gap = ui::Val::px(4.0f);
    box.align_items = ui::AlignItems::Center;
    const auto invite = invitation_of(b.pads.status);
    body.spawn(box, ui::BackgroundColor{parts::rgba8(12, 16, 28, 220)})
        .with_children([&](ChildCommands& c) {
            ui::Node square;
            square.width = ui::Val::px(QR_SIDE);
            square.height = ui::Val::px(QR_SIDE);
            if (b.picture) {
                ui::Node frame;
                frame.padding = ui::UiRect::all(ui::Val::px(4.0f));
                // The white frame leaves a light margin of 4 around the picture; QR readers need
                // light space around a symbol to find it.
                c.spawn(frame, ui::BackgroundColor{LinearColor::white()})
                    .with_children([&](ChildCommands& f) {
                        f.spawn(square, ui::ImageNode::from(*b.picture), ui::Pickable::ignore());
                    });
            } else {
                square.align_items = ui::AlignItems::Center;
                square.justify_content = ui::JustifyContent::Center;
                c.spawn(square, ui::BackgroundColor{parts::rgba8(24, 30, 48)})
                    .with_children([&](ChildCommands& p) {
                        // With no picture there are two cases: a link that gave none, and a
                        // session that has no link yet.
                        const PadText key =
                            b.link_too_long ? PadText::LinkTooLong : PadText::QrConnecting;
                        parts::spawn_label(p, b.kit, b.t(key), 6.5f, parts::muted(), false, true,
                                           QR_SIDE);
                    });
            }
            // Dashes hold the code's place until there is an invitation, while the link's line
            // below is left out altogether.
            parts::spawn_label(c, b.kit, invite ? invite->code : "----", 15.0f, parts::gold(), true,
                               false);
            if (invite)
                parts::spawn_label(c, b.kit, invite->join_url, 5.2f, parts::muted(), false, true,
                                   142.0f);
            parts::spawn_label(c, b.kit, status_line(b.lang, b.pads.status), 5.2f, parts::pale(),
                               false, true, 142.0f);
        });
}

// Here k is both the slot's index and its command payload. It must stay below 4, the size of
// SLOT_LABELS.
void spawn_slot_row(ChildCommands& list, const Build& b, uint64_t k) {
    const remote_pad::PadSlot& slot = b.pads.slots[k];
    const bool taken = occupied(slot);
    ui::Node row;
    row.width = ui::Val::percent(100.0f);
    row.height = ui::Val::px(22.0f);
    row.padding = {ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(0.0f), ui::Val::px(0.0f)};
    row.border = ui::UiRect::all(ui::Val::px(1.0f));
    row.flex_direction = ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    // Only the border tells a taken slot from a free one by colour; the dot below has the slot's
    // colour in both cases.
    const LinearColor border = taken ? pad_slot_colour(k) : parts::rgba8(54, 66, 98, 200);
    ui::Node group;
    group.flex_direction = ui::FlexDirection::Row;
    group.align_items = ui::AlignItems::Center;
    group.column_gap = ui::Val::px(4.0f);
    list.spawn(row, ui::BorderColor::all(border),
               ui::BackgroundColor{parts::rgba8(16, 22, 36, 220)})
        .with_children([&](ChildCommands& r) {
            r.spawn(group).with_children([&](ChildCommands& left) {
                ui::Node dot;
                dot.width = ui::Val::px(8.0f);
                dot.height = ui::Val::px(8.0f);
                left.spawn(dot, ui::BackgroundColor{pad_slot_colour(k)}, ui::Pickable::ignore());
                // The first slot's label is a translated text with the menu word filled in; the
                // others use the fixed table, so k = 1 gives "J2".
                std::string label =
                    k == 0 ? texts::fill_text(b.t(PadText::FirstSlotLabel), b.t(PadText::MenuWord))
                           : std::string(SLOT_LABELS[k]);
                parts::spawn_label(left, b.kit, std::move(label), 6.2f, parts::pale());
            });
            r.spawn(group).with_children([&](ChildCommands& right) {
                // Connected is tested first, so a slot that is both connected and reserved reads
                // as connected.
                if (slot.connected)
                    parts::spawn_label(right, b.kit, b.t(PadText::SlotConnected), 5.8f,
                                       parts::gold());
                else
                    parts::spawn_label(
                        right, b.kit,
                        b.t(slot.reserved ? PadText::Reconnecting : PadText::SlotOpen), 5.8f,
                        parts::muted());
                // A free slot gets no kick button, just as pad_modal_focus_list gives it no Kick
                // entry.
                if (!taken) return;
                const bool on = b.focused(PadModalTag::Kick, k);
                parts::spawn_button(
                    right, b.kit,
                    {ui::Val::px(34.0f), 15.0f, on ? inputs::FOCUS_FRAME : inputs::BUTTON_FRAME,
                     b.t(PadText::Kick), 6.2f, b.label_colour(on)},
                    [k](World& world) {
                        // The resource is looked up again when the command runs, since the pads
                        // this build borrowed are out of reach by then.
                        if (auto pads = world.get_resource_mut<remote_pad::RemotePads>())
                            remote_pad::kick_pad(*pads, k);
                        world.flush();
                    });
            });
        });
}

void spawn_slot_list(ChildCommands& body, const Build& b) {
    ui::Node list;
    if (b.size.compact) list.width = ui::Val::px(b.size.card_width - 20.0f);
    // In the wide layout the list has no width of its own and grows into what the QR box leaves
    // free.
    list.flex_grow = 1.0f;
    list.flex_direction = ui::FlexDirection::Column;
    list.row_gap = ui::Val::px(4.0f);
    body.spawn(list).with_children([&](ChildCommands& c) {
        for (uint64_t k = 0; k < remote_pad::PAD_SLOTS; ++k) spawn_slot_row(c, b, k);
        // Focus replaces the button's idle frame, so each button passes the frame it has at rest.
        const auto button = [&](PadModalTag tag, float height, uint64_t idle, PadText label) {
            const bool on = b.focused(tag);
            parts::spawn_button(c, b.kit,
                                {ui::Val::percent(100.0f), height, on ? inputs::FOCUS_FRAME : idle,
                                 b.t(label), 6.2f, b.label_colour(on)},
                                entry_command(tag, 0));
        };
        button(PadModalTag::UseThisDevice, 20.0f, inputs::DEVICE_FRAME, PadText::UseThisDevice);
        // This must stay the same test as in pad_modal_focus_list. If the two differed, the focus
        // could rest on an entry with no button, or a button could never be reached by keys.
        const bool any_connected = std::ranges::any_of(
            b.pads.slots, [](const remote_pad::PadSlot& s) { return s.connected; });
        if (any_connected)
            button(PadModalTag::DisconnectAll, 18.0f, inputs::BUTTON_FRAME, PadText::DisconnectAll);
        button(PadModalTag::Close, 20.0f, inputs::CLOSE_FRAME, PadText::Close);
    });
}

void spawn_modal(dunavrel_engine::Commands& commands, const Build& b) {
    const ui::Node root = parts::full_screen_root();
    ui::Node card;
    card.width = ui::Val::px(b.size.card_width);
    card.padding = ui::UiRect::all(ui::Val::px(10.0f));
    card.flex_direction = ui::FlexDirection::Column;
    card.row_gap = ui::Val::px(7.0f);
    ui::Node body;
    body.width = ui::Val::percent(100.0f);
    body.flex_direction = b.size.compact ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    // Both gaps are set because the direction decides which one counts: the row gap when the boxes
    // are stacked, the column gap when they stand side by side.
    body.row_gap = ui::Val::px(8.0f);
    body.column_gap = ui::Val::px(10.0f);
    body.align_items = ui::AlignItems::Center;
    body.justify_content = ui::JustifyContent::Center;
    commands
        .spawn(root, PadModalRoot{}, ui::BackgroundColor{parts::rgba8(8, 11, 20, 224)},
               ui::GlobalZIndex{60})
        .with_children([&](ChildCommands& r) {
            r.spawn(card).with_children([&](ChildCommands& c) {
                parts::spawn_backdrop(c, b.kit, inputs::CARD_FRAME, 8.0f);
                spawn_title_row(c, b);
                c.spawn(body).with_children([&](ChildCommands& inside) {
                    spawn_qr_box(inside, b);
                    spawn_slot_list(inside, b);
                });
            });
        });
}

}  // namespace

// The order here is the order in which keys step through the modal, and it follows the tree from
// top to bottom. With slot 1 connected and slot 2 reserved it gives Kick 1, Kick 2, UseThisDevice,
// DisconnectAll, Close. UseThisDevice and Close are always added, so the list is never empty.
std::vector<PadModalItem> pad_modal_focus_list(const remote_pad::RemotePads& pads) {
    std::vector<PadModalItem> out;
    for (uint64_t k = 0; k < remote_pad::PAD_SLOTS; ++k)
        if (occupied(pads.slots[k])) out.push_back({PadModalTag::Kick, k});
    out.push_back({PadModalTag::UseThisDevice, 0});
    if (std::ranges::any_of(pads.slots, [](const remote_pad::PadSlot& s) { return s.connected; }))
        out.push_back({PadModalTag::DisconnectAll, 0});
    out.push_back({PadModalTag::Close, 0});
    return out;
}

PadModalItem focused_pad_modal_item(const remote_pad::RemotePads& pads) {
    const std::vector<PadModalItem> list = pad_modal_focus_list(pads);
    // The list shrinks when a pad leaves, so the stored index may lie past its end and is held to
    // the last entry. An index of 4 with two entries left gives Close. The subtraction cannot wrap
    // because there are at least two entries.
    return list[std::min<uint64_t>(pads.modal_focus, list.size() - 1)];
}

void activate_pad_modal_item(World& world, PadModalTag tag, uint64_t payload) {
    // Handled ahead of the lookup below because it works on the world itself and does not need
    // RemotePads to exist. The matching case in the switch only completes the enum.
    if (tag == PadModalTag::UseThisDevice) {
        inputs::start_local_controller(world);
        return;
    }
    auto pads = world.get_resource_mut<remote_pad::RemotePads>();
    if (!pads) return;
    switch (tag) {
        case PadModalTag::Kick:
            remote_pad::kick_pad(*pads, payload);
            break;
        case PadModalTag::DisconnectAll:
            // Reserved slots are kicked too, although a reserved slot alone does not bring this
            // entry up.
            for (uint64_t k = 0; k < remote_pad::PAD_SLOTS; ++k)
                if (occupied(pads->slots[k])) remote_pad::kick_pad(*pads, k);
            break;
        case PadModalTag::Close:
            remote_pad::stop_accepting_pads(*pads);
            break;
        case PadModalTag::UseThisDevice:
            break;
    }
}

PadModalSize pad_modal_size(uint32_t canvas_width) {
    const auto w = static_cast<float>(canvas_width);
    // The two numbers meet: a canvas of 430 less 20 is the full card of 410 in the wide layout. At
    // 429 the card is 409 and the layout compact.
    return {canvas_width < 430, std::min(w - 20.0f, 410.0f)};
}

LinearColor pad_slot_colour(uint64_t slot) {
    // Slots past the fourth share the fourth colour, so the index never leaves the first four
    // entries.
    const auto& c = common::PLAYER_COLOURS[std::min<uint64_t>(slot, 3)];
    return LinearColor::srgb(c[0], c[1], c[2]);
}

// Compares everything the tree depends on. Focus moves and status changes have no field of their
// own here and count only through the changed flag; a language of 255 marks that nothing has been
// built yet.
bool pad_modal_due(const remote_pad::RemotePads& pads, const PadModalInputs& in,
                   const PadModalBuild& last) {
    return last.language == 255 || last.language != in.language || pads.changed ||
           last.width != in.width || last.height != in.height || last.touch != in.kit.touch;
}

void build_pad_modal(dunavrel_engine::Commands& commands, remote_pad::RemotePads& pads,
                     const PadModalInputs& in, PadModalBuild& last,
                     render::Assets<render::Image>& images,
                     const std::vector<dunavrel_engine::Entity>& roots) {
    if (!pad_modal_due(pads, in, last)) return;
    // Noted even when the modal turns out to be closed, or a closed modal would come due on every
    // run.
    last = {in.width, in.height, in.language, in.kit.touch};
    pads.changed = false;
    // The old trees go before the test for open, so closing the modal needs nothing more than a
    // build that spawns nothing.
    for (const dunavrel_engine::Entity e : roots) commands.entity(e).despawn();
    if (!pads.modal_open) return;
    // Fetched before the Build is made, because this may replace the cached picture and the Build
    // sees the pads as const.
    const std::optional<render::Handle<render::Image>> picture = qr_picture_for(pads, images);
    const Build b{in.kit,
                  in.language,
                  pads,
                  focused_pad_modal_item(pads),
                  pad_modal_size(in.width),
                  picture,
                  !picture && invitation_of(pads.status).has_value()};
    spawn_modal(commands, b);
}

void show_pad_modal(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto* seen = world.get_resource<remote_pad::RemotePads>();
    if (seen == nullptr) return;
    const auto [w, h] = inputs::canvas(world);
    const PadModalInputs in{ui_kit::kit_of(world), inputs::language(world), w, h};
    PadModalBuild& last = ctx.local<PadModalBuild>();
    // Tested on read-only state first, so a run with nothing new ends before any query or mutable
    // access.
    if (!pad_modal_due(*seen, in, last)) return;
    // The image store is created on demand, since resource_mut below takes it to be present.
    if (!world.contains_resource<render::Assets<render::Image>>())
        world.insert_resource(render::Assets<render::Image>{});
    // The roots are gathered here because build_pad_modal is given commands but no world to query.
    std::vector<dunavrel_engine::Entity> roots;
    world.query<const PadModalRoot>().each(
        [&](dunavrel_engine::Entity e, const PadModalRoot&) { roots.push_back(e); });
    auto pads = world.get_resource_mut<remote_pad::RemotePads>();
    auto commands = ctx.commands();
    auto images = world.resource_mut<render::Assets<render::Image>>();
    build_pad_modal(commands, *pads, in, last, *images, roots);
}

}  // namespace dunavrel_client::remote_pad_ui
