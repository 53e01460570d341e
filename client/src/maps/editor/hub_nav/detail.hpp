// What the focus's files share: a community command as an editor action, a control's centre and
// the rating question that holds the focus.
#pragma once

#include <array>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::hub_nav::detail {

inline EditorAction community_command(community::CommunityCommand tag, uint64_t n = 0) {
    community::CommunityAction action;
    action.tag = tag;
    action.n = n;
    return EditorAction::of_community(action);
}

inline std::array<float, 2> centre(const NavCandidate& c) {
    return {(c.rect[0] + c.rect[2]) / 2.0f, (c.rect[1] + c.rect[3]) / 2.0f};
}

// A rating question waiting for its answer takes the keys and the pad from the hub.
inline bool rate_question_waiting(dunavrel_engine::World& world) {
    const auto* rate = world.get_resource<rate::Rate>();
    return rate != nullptr && rate->question && !rate->question->sending;
}

}  // namespace dunavrel_client::editor::hub_nav::detail
