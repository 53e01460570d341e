// The game server's HTTP API as the client reads and writes it: the one-pass reply reader and
// its value readers, the shared enumerations and error codes, the reply records, and the
// request bodies with their writer; the request kinds, the calls over libcurl, the reading of
// a reply by its kind, the pipeline that numbers the calls and publishes them as `ApiEvent`
// messages, and its plugin.
#pragma once

#include "client/src/api/account.hpp"
#include "client/src/api/bodies.hpp"
#include "client/src/api/client.hpp"
#include "client/src/api/enums.hpp"
#include "client/src/api/fetch.hpp"
#include "client/src/api/forms.hpp"
#include "client/src/api/json_reader.hpp"
#include "client/src/api/json_writer.hpp"
#include "client/src/api/levels.hpp"
#include "client/src/api/parse.hpp"
#include "client/src/api/parsed_records.hpp"
#include "client/src/api/progress.hpp"
#include "client/src/api/ranking.hpp"
#include "client/src/api/reply.hpp"
#include "client/src/api/request.hpp"
#include "client/src/api/shop.hpp"
#include "client/src/api/social.hpp"
#include "client/src/api/value_io.hpp"
