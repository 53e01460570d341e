// The boss looks' plugin: the cue sounds installed in the audio module's seam.
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/match/render_chefes/inputs.hpp"

namespace dunavrel_client::render_chefes {

void plugin(dunavrel_engine::App& app) {
    app.world().insert_resource(audio::BossCueSound{&boss_cue_sound});
}

}  // namespace dunavrel_client::render_chefes
