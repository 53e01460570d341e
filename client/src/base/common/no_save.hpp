// The shared marker that turns off the writing of the client's data files.
#pragma once

namespace dunavrel_client::common {

// While this resource exists, settings.json, editor.json and mapas.json are not written. The
// benchmark mode and the automated runs insert it.
struct NoSave {};

// A marker resource: while it exists the frame-rate governor leaves the quality settings alone.
struct FixedQuality {};

}  // namespace dunavrel_client::common
