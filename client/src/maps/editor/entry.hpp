// Opening documents: the status toast, the open document and its fitted view, a draft opened,
// and the editor entered from the campaign menu.
#pragma once

#include <cstdint>
#include <string>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {

// Shows the text as the status toast for 3.5 s of the frame clock.
void editor_toast(dunavrel_engine::World& world, std::string text);
// Makes the document the open one and shows the canvas.
void set_editor_document(dunavrel_engine::World& world, EditorDocument doc);
// Zoom that fits the map into the canvas, and the view on the map's centre.
void fit_editor_view(EditorDocument& doc, const view::Frame& frame);
void open_editor_draft(dunavrel_engine::World& world, uint64_t id);
// The same for the campaign menu, which the editor returns to when left.
void enter_editor_from_campaign(dunavrel_engine::World& world);

}  // namespace dunavrel_client::editor
