// The music report: how alike the track families sound (the correlation of their long-term
// spectra), each track's peak, and a sheet of the tracks' spectrograms as a PNG picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace dunavrel_sound::music {

// Reads the rendered tracks (in track order), prints the report and writes the sheet.
// Returns the process's exit code.
// The highest absolute sample of an Ogg Vorbis stream as decoded, or -1 when it cannot be read.
float decoded_peak(std::span<const uint8_t> ogg);

int report(const std::filesystem::path& sheet, const std::vector<std::filesystem::path>& tracks);

}  // namespace dunavrel_sound::music
