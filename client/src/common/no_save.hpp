// The shared marker that turns off the writing of the client's data files.
#pragma once

namespace dunavrel_client::common {

// While this resource exists, settings.json, editor.json and mapas.json are not written. The
// benchmark mode and the automated runs insert it.
struct NoSave {};

}  // namespace dunavrel_client::common
