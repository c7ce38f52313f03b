#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// What the address policy decided about one URL. Only http and https are accepted; TLS is always
// verified, so plain http is accepted only for loopback hosts (127.0.0.0/8, ::1, localhost).
struct UrlCheck {
  bool allowed = false;
  std::string error;   // why it was refused
  std::string url;     // the URL as it will be requested (normalised by the URL parser)
  std::string scheme;  // "http" or "https"
  std::string host;    // without IPv6 brackets
  bool loopback = false;
  std::string origin;  // scheme://host:port, to tell whether a redirect leaves the origin
  std::string forLog;  // scheme://host[:port]/path: no user info, query or fragment
};

UrlCheck CheckUrl(std::string_view url);
// A redirect target: CheckUrl, and never from https down to http.
UrlCheck CheckRedirect(const UrlCheck& from, std::string_view target);
// "localhost", an IPv4 address in 127.0.0.0/8 or ::1 (brackets allowed).
bool IsLoopbackHost(std::string_view host);

}  // namespace engine::net
