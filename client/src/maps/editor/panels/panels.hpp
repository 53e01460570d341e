// The panels around the canvas: their roots and build key, the magnifier, the tiles and
// fields, the page sheet, the status line, the publish gate, the level panel and the items.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::editor::panels {

struct PanelContext;
// The builders of the panel parts drawn by code of their own, filled by it; a part without one
// is left out.
struct PanelParts {
    // The open page's sheet and body (pages 1 to 6), and the challenge's level panel.
    void (*page)(dunavrel_engine::ChildCommands& root, const PanelContext& ctx,
                 float scroll) = nullptr;
    void (*level_panel)(dunavrel_engine::ChildCommands& root, const PanelContext& ctx,
                        float scroll) = nullptr;
};

// What the panel builders read, gathered once per build.
struct PanelContext {
    const menu::TextEdit* text_edit = nullptr;  // the field being typed into, if any
    const assets::GameAssets* assets = nullptr;
    const icons::Icons* icons = nullptr;
    const view::Frame* frame = nullptr;
    const Editor* editor = nullptr;
    texts::Language lang = texts::Language::Pt;
    bool gamepad = false;     // key hints name the gamepad's buttons
    bool pointer = true;      // the input is not touch
    bool large_text = false;  // the UI-wide larger text sizes
    const PanelParts* parts = nullptr;
};

// Everything around the canvas while a document is open; nothing without one.
void build_editor_main_panel(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                             float scroll);
// The open page's sheet and body, pages 1 to 6: the menu, the problems, the properties (with a
// challenge's level panel), the map text, the test setup and the publish page.
void build_editor_page(dunavrel_engine::ChildCommands& root, const PanelContext& ctx, float scroll);

// The root of the editor's panel tree, rebuilt whole when what it shows changes.
struct UiRoot {};
// The magnifier's root and its picture node.
struct Magnifier {};
struct MagnifierCell {};
// The editor's own memory of the last panel build: its fingerprint, whether a document was
// being edited and the open page with what it carries.
struct PanelBuildKey {
    std::optional<uint64_t> fingerprint;  // none before the first build
    bool editing = false;
    EditorModal page{};
    // A challenge's part as built: the level panel shows all of it.
    std::optional<dunavrel_core::DesafioPart> challenge;
};
// The magnifier's 5 x 5 picture of the current editor visit, released on the next one.
struct MagnifierImage {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image{};
};

// The open page of the editor: 0 editing, 1 menu, 2 problems, 3 properties, 4 map text,
// 5 test setup, 6 publish, 7 a page of the hub's browser.
[[nodiscard]] uint64_t editor_page(const Editor& editor);

// A framed, pressable tile `width` x `height`; with the no-action code it is inert: the muted
// frame, no button and no focus entry. Callers add their content. Returns the tile.
dunavrel_engine::EntityCommands spawn_tile_button(dunavrel_engine::ChildCommands& parent,
                                                  const PanelContext& ctx, bool selected,
                                                  EditorAction action, float width, float height);
// A dark rectangle from (x0, y0) to (x1, y1) masking the screen outside the canvas.
void spawn_panel_backdrop(dunavrel_engine::ChildCommands& parent, float x0, float y0, float x1,
                          float y1);
// A labelled, editable text field: the label, then the value (the edit buffer and a caret while
// its field is being typed into, a placeholder when empty) in a tile that opens it.
void spawn_text_field_row(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                          texts::EditorText label, std::string_view value,
                          menu::TextFieldKind field, float width, EditorAction action);
// The options of the current tool: the eraser's three backgrounds, the rectangle's fill, the
// selection's seven operations or the piece's turn.
void spawn_tool_options(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                        const EditorDocument& doc);
// A tile showing editor icon `icon` (18 px from a 22 px side, else 9 px).
dunavrel_engine::EntityCommands spawn_icon_tile(dunavrel_engine::ChildCommands& parent,
                                                const PanelContext& ctx, uint8_t icon,
                                                bool selected, EditorAction action, float width,
                                                float height);
// A tile holding one label of `size` (before the large-text rule).
dunavrel_engine::EntityCommands spawn_text_button(dunavrel_engine::ChildCommands& parent,
                                                  const PanelContext& ctx, std::string_view label,
                                                  bool selected, EditorAction action, float width,
                                                  float height, float size);

// The page sheet of pages 1 to 6: the frame, the header with the title and the close tile, and
// the scrolling body column that the page's builder fills. Returns the body.
dunavrel_engine::EntityCommands spawn_page_sheet(dunavrel_engine::ChildCommands& parent,
                                                 const PanelContext& ctx, std::string_view title,
                                                 float scroll, bool scrolled);
// Where the sheet stands: its corners in window pixels.
[[nodiscard]] ScreenRect page_sheet_rect(const view::Frame& frame);
// The status line's text.
[[nodiscard]] std::string editor_status_text(const PanelContext& ctx, const EditorDocument& doc);
// The top bar's back: the editor menu while editing a document, else leaving the editor.
void editor_back_action(dunavrel_engine::World& world);
// The fingerprint of what the panels show.
[[nodiscard]] uint64_t panel_fingerprint(const PanelContext& ctx, const Drafts& drafts,
                                         uint8_t input_mode);
// The scroll a page opens at: `KOVARN_EDITOR_SCROLL` when it reads as a number, else 0.
[[nodiscard]] float page_scroll_start(const dunavrel_core::env::Environment& env);

// The magnifier's picture: the 5 x 5 cells around (column, row), rows from the top, four bytes
// a cell; cells outside the map in the outside colour.
inline constexpr std::array<uint8_t, 4> MAGNIFIER_OUTSIDE = {20, 16, 28, 255};
void paint_magnifier(const EditorDocument& doc, int32_t column, int32_t row,
                     std::span<uint8_t, 100> pixels);
// The magnifier's top-left corner for a finger at `finger`: centred over it and 2 px inside the
// window's sides, 80 px above it unless that crosses the top bar's edge `bar_bottom`, then 26 px
// below it.
[[nodiscard]] std::array<float, 2> magnifier_place(std::array<float, 2> finger, float window_width,
                                                   float bar_bottom);
// The cell under a window point: the view's centre cell plus the offset from the canvas centre
// in cells, each saturated into 32 bits (not-a-number gives 0).
[[nodiscard]] CellXY cell_under_point(std::array<float, 2> point, std::array<float, 2> view_centre,
                                      float zoom, std::array<float, 2> canvas_centre);

// A wide chip: an atlas picture and a label, running `action`; inert with the no-action code.
dunavrel_engine::EntityCommands spawn_tag_chip(dunavrel_engine::ChildCommands& parent,
                                               const PanelContext& ctx, uint64_t sprite,
                                               std::string_view label, float width, float height,
                                               const EditorAction& action);
// What keeps the open document from being published, first found: its errors, a name outside
// 3 to 32 letters once trimmed, a challenge without a winning tape or changed since the win.
[[nodiscard]] std::optional<texts::MapsText> publish_gate(const EditorDocument& doc);
// A challenge's level panel under the properties page's body `width` wide; nothing without the
// challenge part.
void build_level_panel(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx,
                       const EditorDocument& doc, float width);

// The nine kit items in kit order, as item kinds (the keys of the editor's items are
// `ITEM_NAMES`; `dunavrel_core::item_kind_by_name` gives a key's kind, 255 for none).
extern const std::array<uint8_t, 9> KIT_ITEM_KINDS;
// The display name of an item kind; "?" outside the table.
[[nodiscard]] std::string_view kit_item_name(uint8_t kind, texts::Language lang);
// The atlas sprite of an item kind's icon; none outside the table.
[[nodiscard]] std::optional<uint16_t> item_icon_sprite(uint8_t kind);
// The item's icon at its atlas size times 0.25; nothing for a kind without one.
void spawn_item_icon(dunavrel_engine::ChildCommands& parent, const PanelContext& ctx, uint8_t kind);

}  // namespace dunavrel_client::editor::panels
