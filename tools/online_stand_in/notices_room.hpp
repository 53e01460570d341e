// A scripted room whose members come and go during its match, for the client's notices and its
// reconnect banner: a classic match of four people (Tavi, whom the client plays, Zé "Pavio"
// Araújo, Nia and Brosk) three minutes long and eight seconds in; Nia drops; after the client's
// first emote Zé drops and Nia comes back; after its second the link drops, when asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_stand_in {

// The room's code.
inline constexpr std::string_view NOTICES_ROOM_CODE = "SALA";
// The member who drops after the first emote, quotes and accents in his name.
[[nodiscard]] const std::string& notices_room_dropper();

// The script of one connection: the welcome after its Hello, the room after its JoinRoom of
// the room's code, the match's start, one full state, then the members' changes
// at the emotes, and the dropped link after the second emote when `drop_link`.
[[nodiscard]] std::vector<Step> notices_room_script(bool drop_link);
// Sets the stand-in's options to play that room: its script, the keep-alives answered, and with
// `drop_link` a single connection, so that the dropped link's resumes are refused. The caller
// sets how long the script may wait.
void use_notices_room(Options& options, bool drop_link);

}  // namespace dunavrel_stand_in
