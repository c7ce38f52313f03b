#include "engine/net/UrlPolicy.h"
#include "engine/text/StringOps.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine::net {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, flags) != CURLUE_OK || value == nullptr) return {};
  std::string out(value);
  curl_free(value);
  return out;
}

UrlCheck Refuse(UrlCheck check, std::string why) {
  check.allowed = false;
  check.error = std::move(why);
  return check;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  if (text::EqualsIgnoreCaseAscii(host, "localhost")) return true;
  const std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
    return IN6_IS_ADDR_LOOPBACK(&v6);
  }
  return false;
}

UrlCheck CheckUrl(std::string_view url) {
  UrlCheck check;
  for (char c : url) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F) return Refuse(std::move(check), "the URL holds a space or control character");
  }
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return Refuse(std::move(check), "out of memory parsing the URL");
  const std::string text(url);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return Refuse(std::move(check), "the URL is malformed");
  }
  check.scheme = Part(parsed.get(), CURLUPART_SCHEME);
  const std::string bracketedHost = Part(parsed.get(), CURLUPART_HOST);
  check.host = bracketedHost;
  if (check.host.size() >= 2 && check.host.front() == '[') {
    check.host = check.host.substr(1, check.host.size() - 2);
  }
  const std::string explicitPort = Part(parsed.get(), CURLUPART_PORT);
  const std::string port = Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  check.url = Part(parsed.get(), CURLUPART_URL);
  check.origin = check.scheme + "://" + bracketedHost + ":" + port;
  check.forLog = check.scheme + "://" + bracketedHost + (explicitPort.empty() ? "" : ":" + explicitPort) +
                 Part(parsed.get(), CURLUPART_PATH);
  check.loopback = IsLoopbackHost(check.host);

  if (check.scheme != "http" && check.scheme != "https") {
    return Refuse(std::move(check), "only http and https are allowed");
  }
  if (check.host.empty()) return Refuse(std::move(check), "the URL has no host");
  if (check.scheme == "http" && !check.loopback) {
    return Refuse(std::move(check), "plain http is allowed only to loopback addresses");
  }
  check.allowed = true;
  return check;
}

UrlCheck CheckRedirect(const UrlCheck& from, std::string_view target) {
  UrlCheck check = CheckUrl(target);
  if (check.allowed && from.scheme == "https" && check.scheme == "http") {
    return Refuse(std::move(check), "a redirect from https to http is not followed");
  }
  return check;
}

}  // namespace engine::net
