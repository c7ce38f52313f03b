#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpHeaders.h"

namespace devserver {

using Headers = engine::net::HttpHeaders;
using QueryParams = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;  // upper case
  std::string path;    // percent-decoded, without the query
  Headers headers;
  std::string body;
  QueryParams query;  // in order, decoded

  std::optional<std::string> Query(std::string_view name) const;
};

struct Response {
  int status = 200;
  Headers headers;
  std::string body;

  static Response Text(int status, std::string body, std::string contentType = "text/plain; charset=utf-8");
  static Response Json(int status, std::string jsonText);
};

// "a=1&b=x+y" → {{"a","1"},{"b","x y"}}. Invalid escapes are kept as they came.
QueryParams ParseQuery(std::string_view query);

}  // namespace devserver
