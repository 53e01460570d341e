// The game server's HTTP API as the client reads and writes it: the one-pass reply reader and
// its value readers, the shared enumerations and error codes, the reply records, and the
// request bodies with their writer; the request kinds, the calls over libcurl, the reading of
// a reply by its kind, the pipeline that numbers the calls and publishes them as `ApiEvent`
// messages, and its plugin.
#pragma once

#include "client/src/link/api/account.hpp"
#include "client/src/link/api/bodies.hpp"
#include "client/src/link/api/client.hpp"
#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/fetch.hpp"
#include "client/src/link/api/forms.hpp"
#include "client/src/link/api/json_reader.hpp"
#include "client/src/link/api/json_writer.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/parse.hpp"
#include "client/src/link/api/parsed_records.hpp"
#include "client/src/link/api/progress.hpp"
#include "client/src/link/api/ranking.hpp"
#include "client/src/link/api/reply.hpp"
#include "client/src/link/api/request.hpp"
#include "client/src/link/api/request_kinds.hpp"
#include "client/src/link/api/shop.hpp"
#include "client/src/link/api/social.hpp"
#include "client/src/link/api/value_io.hpp"
