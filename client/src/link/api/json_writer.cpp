// Writing request bodies byte for byte.
#include "client/src/link/api/json_writer.hpp"

#include "client/src/base/common/common.hpp"

namespace dunavrel_client::api {

// Request bodies are appended to the caller's string: a record's field table is walked in order,
// and keys go through the same string writer as text values.
void write_json_string(std::string& out, std::string_view text) {
    common::json::write_string(out, text);
}

void write_record(std::string& out, const void* record, const RecordSpec& spec) {
    out += '{';
    bool first = true;
    for (const FieldSpec& f : spec.fields) {
        const std::size_t before = out.size();
        if (!first) out += ',';
        write_json_string(out, f.key);
        out += ':';
        if (f.write(out, record)) {
            first = false;
        } else {
            // Cuts off the comma and key already appended for an omitted member; `first` stays
            // unchanged, so omitting the leading member leaves no comma before the next.
            out.resize(before);
        }
    }
    out += '}';
}

void write_text_list(std::string& out, const std::vector<std::string>& texts) {
    ValueOut<std::vector<std::string>>::write(out, texts);
}

}  // namespace dunavrel_client::api
