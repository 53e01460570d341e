// A bare world holding what the editor's commands read: the environment with HOME in a fresh
// temporary folder, the editor, its drafts, the view's frame and the frame time; and the path
// of one of the game's files under that home.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor::testing {

struct EditorWorld {
    explicit EditorWorld(std::map<std::string, std::string> vars) {
        vars["HOME"] = home.path().string();
        world.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        world.insert_resource(Editor{});
        world.insert_resource(Drafts{});
        world.insert_resource(view::Frame{});
        world.insert_resource(dunavrel_engine::FrameTime{});
    }
    Editor& editor() { return world.resource_mut<Editor>().bypass(); }
    // A file or folder of the game's own under the home (".config/dunavrel/<name>").
    std::filesystem::path data(std::string_view name) const {
        return home.path() / ".config" / "dunavrel" / name;
    }

    dunavrel_client::testing::TempDir home;
    dunavrel_engine::World world;
};

}  // namespace dunavrel_client::editor::testing
