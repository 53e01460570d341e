// The whole-body reading of replies and its log line.
#include "client/src/link/api/reply.hpp"

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::api {

bool read_whole_body(JsonReader& r, bool (*read)(JsonReader&, void*), void* out) {
    if (r.peek_value() < 0) return r.fail_eof("a value");
    if (!read(r, out)) return false;
    if (r.peek_value() >= 0) return r.fail_next("trailing characters");
    return true;
}

void log_unreadable_reply(std::string_view text) {
    dunavrel_engine::logger(API_LOGGER)->info("resposta da API inválida: {}", text);
}

}  // namespace dunavrel_client::api
