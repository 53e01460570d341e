// Publishing, updating, unpublishing, reporting and rating the open map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/maps/community/community.hpp"

namespace dunavrel_client::community {

// The publish body of a document with the dialog's difficulty and tags.
[[nodiscard]] api::LevelSubmission publish_body(const OpenDocument& document,
                                                const PublishDialog& dialog);
void open_publish_dialog(dunavrel_engine::World& world);
void publish_map(dunavrel_engine::World& world);
void update_published_map(dunavrel_engine::World& world);
void update_map_from_draft(dunavrel_engine::World& world);
void send_map_update(dunavrel_engine::World& world, const std::string& code,
                     const std::string& text, const std::string& name,
                     const std::string& description, std::optional<std::string> tape);
// The answer is matched by unpublish_request: success takes the map's card out of both lists and
// closes the opened map, a failure clears its unpublishing mark again.
void unpublish_map(dunavrel_engine::World& world);
// A repeated report comes back as a failure whose first problem is ja_denunciou, which
// apply_report answers with its own text.
void report_map(dunavrel_engine::World& world, uint64_t reason);
// The value 1 puts up the report reasons; apply_detail passes it when the automated runs' switch
// asks for them.
void set_map_confirm(dunavrel_engine::World& world, uint8_t value);
void rate_opened_map(dunavrel_engine::World& world);
void require_sign_in_notice(dunavrel_engine::World& world);
void go_to_sign_in(dunavrel_engine::World& world);

}  // namespace dunavrel_client::community
