// Replay tapes of the levels played with `KOVARN_RECORD`: the crew's inputs appended each step,
// and one file per level, written when its result is booked or when the match is left.
#include <fmt/format.h>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"

namespace dunavrel_client::campaign {
namespace {
namespace core = dunavrel_core;
}  // namespace

std::string tape_file_name(std::string_view level_id, uint64_t unix_secs) {
    std::string safe(level_id);
    for (char& c : safe) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!kept) c = '_';
    }
    return fmt::format("{}-{}.tape", safe, unix_secs);
}

void record_tape_file(Recorder& recorder, const core::env::Environment& env, uint64_t unix_secs) {
    if (recorder.written) return;
    recorder.written = true;
    // Only the switch's own name writes a file.
    const auto folder = core::env::read_env_direct(env, "KOVARN_RECORD");
    if (!folder) return;
    const std::filesystem::path dir(*folder);
    if (auto made = common::files::ensure_directories(dir); !made) {
        inputs::log()->warn("não foi possível gravar a fita: {}", made.error().reason);
        return;
    }
    const std::filesystem::path path = dir / tape_file_name(recorder.tape.fase, unix_secs);
    const auto written = common::files::write_file_atomic(path, core::tape_text(recorder.tape),
                                                          common::files::Access::Default);
    if (!written) {
        inputs::log()->warn("não foi possível gravar a fita: {}", written.error().reason);
        return;
    }
    inputs::log()->info("fita gravada: {}", path.string());
}

void flush_campaign_tape(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    auto recorder = world.get_resource_mut<Recorder>();
    if (!recorder) return;
    record_tape_file(*recorder, inputs::environment(world), inputs::unix_secs());
    ctx.commands().add([](dunavrel_engine::World& w) { w.remove_resource<Recorder>(); });
}

void record_step_inputs(Recorder& recorder, const std::vector<uint8_t>& bytes, bool paused) {
    std::array<uint8_t, 4> inputs{};
    for (std::size_t i = 0; i < inputs.size() && i < bytes.size(); ++i) inputs[i] = bytes[i];
    if (paused) {
        recorder.held_input = inputs;
        return;
    }
    // The pause stands on the tape as one held step.
    if (recorder.held_input) {
        recorder.tape.botoes.push_back({0, *recorder.held_input});
        recorder.held_input.reset();
    }
    core::push_tape_input(recorder.tape, inputs);
}

}  // namespace dunavrel_client::campaign
