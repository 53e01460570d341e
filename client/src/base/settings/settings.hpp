// The settings module: loads settings.json with the environment overrides when its plugin
// builds, keeps `Settings` as a resource, and saves it at the end of every frame it changed.
#pragma once

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/lifecycle.hpp"
#include "client/src/base/settings/record.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::settings {

// Loads the record from the folders and switches of `common::env::SharedEnv` (the process
// environment, inserted when the world has none), applies the overrides, inserts `Settings` and
// `EnvOverrides`, and adds `save_settings_when_changed` to Last.
void plugin(dunavrel_engine::App& app);

// Last, every frame: writes settings.json when `Settings` changed since its previous run;
// never in its first run, while `NoSave` exists or while the reset switch is set.
void save_settings_when_changed(dunavrel_engine::SystemCtx& ctx);

// Writes settings.json at once, for modules that change the record outside the option
// screens. The stored values stand in for the overrides; nothing is written while `NoSave`
// exists or the reset switch is set.
void save_settings(dunavrel_engine::World& world);

// The language of every text the player reads: the settings' choice, English while the world
// holds no settings.
[[nodiscard]] inline Language language(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<Settings>();
    return s != nullptr ? s->lang : Language::En;
}

}  // namespace dunavrel_client::settings
