// The game server's HTTP API as the client reads and writes it: the one-pass reply reader and
// its value readers, the shared enumerations and error codes, and the reply records.
#pragma once

#include "client/src/api/account.hpp"
#include "client/src/api/enums.hpp"
#include "client/src/api/json_reader.hpp"
#include "client/src/api/ranking.hpp"
#include "client/src/api/reply.hpp"
#include "client/src/api/social.hpp"
#include "client/src/api/value_io.hpp"
