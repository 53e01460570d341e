// What the focus's files share: a community command as an editor action.
#pragma once

#include "client/src/editor/editor.hpp"

namespace dunavrel_client::editor::hub_nav::detail {

inline EditorAction community_command(community::CommunityCommand tag, uint64_t n = 0) {
    community::CommunityAction action;
    action.tag = tag;
    action.n = n;
    return EditorAction::of_community(action);
}

}  // namespace dunavrel_client::editor::hub_nav::detail
