/*
 * Logs each request and hands out the treatments queued for its command, first in, first out.
 */
#include "standin/Script.h"

#include <fmt/format.h>

namespace standin {

Treatment Script::admit(const Received& request) {
    received.push_back(request);
    note("->", request.command, request.params);

    auto& waiting = treatments[request.command];
    if (waiting.empty()) return {};
    Treatment treatment = std::move(waiting.front());
    waiting.pop_front();
    return treatment;
}

void Script::note(std::string_view direction, std::string_view command, const nxq::Value& fields) {
    // Bytes that are not valid UTF-8 are replaced, because the strict handler would throw out of a
    // mere log line.
    const auto text = fields.dump(-1, ' ', false, nxq::Value::error_handler_t::replace);
    transcript.push_back(fmt::format("{} {} {}", direction, command, text));
}

}  // namespace standin
