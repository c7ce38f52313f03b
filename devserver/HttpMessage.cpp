/*
 * Builds plain and JSON responses and turns a query string into ordered, decoded pairs that Query
 * searches from the front, so the first of repeated names wins.
 */
#include "devserver/HttpMessage.h"

#include "engine/text/PercentEncoding.h"

namespace devserver {

std::optional<std::string> Request::Query(std::string_view name) const {
  for (const auto& [key, value] : query) {
    if (key == name) return value;
  }
  return std::nullopt;
}

Response Response::Text(int status, std::string body, std::string contentType) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  r.headers.Set("Content-Type", std::move(contentType));
  return r;
}

Response Response::Json(int status, std::string jsonText) { return Text(status, std::move(jsonText), "application/json"); }

QueryParams ParseQuery(std::string_view query) {
  QueryParams params;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    // Splitting before decoding keeps an encoded & or = inside its key or value. The first =
    // divides, so a=b=c gives a and b=c, and a bare key gets an empty value.
    const auto eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    params.emplace_back(engine::text::PercentDecode(key, true).bytes, engine::text::PercentDecode(value, true).bytes);
  }
  return params;
}

}  // namespace devserver
