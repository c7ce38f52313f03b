/*
 * Decides whether an address may be opened, from its syntax and from the settings, and records the
 * result. An https address needs a listed host, an app address a listed scheme, and a mail address
 * is parsed and handed to MailComposer when the settings permit it. Refusals go through one helper
 * that stores the address with its reason and logs a warning. Settings are read anew for each
 * address that passes the scheme check.
 */
#include "engine/platform/Browser.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/MailComposer.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace engine::platform {
namespace {

struct State {
  std::vector<OpenedUrl> opened;
  std::vector<RefusedUrl> refused;
};

State& S() { return ResettableStatic<State>(); }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool ValidScheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; a '%' without two hex digits makes the text malformed. '+' stays '+'.
std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Two characters must follow the '%': in "a%4" i is 1 and 1 + 2 reaches the size 3, so the
    // text is refused, while "%41" passes and gives "A".
    if (i + 2 >= text.size()) return std::nullopt;
    int high = HexValue(text[i + 1]);
    int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return out;
}

// Takes the part after "mailto:". Fields are split at '&' and '=' before decoding, so an encoded
// %26 stays inside its value: "?subject=x%26y" gives the subject "x&y". A repeated subject or body
// overwrites the earlier one, and fields with other names are ignored but must still decode.
std::optional<ComposedMail> ParseMailto(std::string_view rest) {
  ComposedMail mail;
  std::size_t question = rest.find('?');
  auto to = Decode(rest.substr(0, question));
  if (!to) return std::nullopt;
  mail.to = *to;
  if (question == std::string_view::npos) return mail;
  std::string_view fields = rest.substr(question + 1);
  while (!fields.empty()) {
    std::size_t amp = fields.find('&');
    std::string_view field = fields.substr(0, amp);
    fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
    if (field.empty()) continue;
    std::size_t eq = field.find('=');
    auto name = Decode(field.substr(0, eq));
    auto value = Decode(eq == std::string_view::npos ? std::string_view() : field.substr(eq + 1));
    if (!name || !value) return std::nullopt;
    std::string key = Lower(*name);
    if (key == "subject") {
      mail.subject = *value;
    } else if (key == "body") {
      mail.body = *value;
    } else if (key == "to" && !value->empty()) {
      mail.to += mail.to.empty() ? *value : "," + *value;
    }
  }
  return mail;
}

// The host of an https address, lower-cased; empty with `reason` set when it is unusable.
std::string HttpsHost(std::string_view rest, std::string& reason) {
  if (rest.substr(0, 2) != "//") {
    reason = "malformed https address";
    return {};
  }
  // If none of the three characters is found, npos minus 2 is still far larger than the text, and
  // substr stops at its end. For "//Host:443/a" the find gives 10, so the authority is the 8
  // characters "Host:443".
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // Text before '@' can look like the host although the real one follows it, so such addresses are
  // refused whole.
  if (authority.find('@') != std::string_view::npos) {
    reason = "https address with user information";
    return {};
  }
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority[0] == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      reason = "malformed https address";
      return {};
    }
    // The brackets are dropped, so "[::1]:8443" is compared with the allowed hosts as "::1".
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') {
        reason = "malformed https address";
        return {};
      }
      port = after.substr(1);
    }
    bool ok = !host.empty() && std::all_of(host.begin(), host.end(),
                                           [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    if (!ok) {
      reason = "malformed https address";
      return {};
    }
  } else {
    std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      if (port.empty()) {
        reason = "malformed https address";
        return {};
      }
    }
    bool ok = !host.empty() &&
              std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
    if (!ok) {
      reason = "malformed https address";
      return {};
    }
  }
  if (!port.empty()) {
    // The limit of five digits comes first: std::stoi then sees at most 99999 and cannot overflow,
    // and the range check refuses 65536 and up.
    bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoi(std::string(port)) > 65535) {
      reason = "malformed https address";
      return {};
    }
  }
  return Lower(host);
}

// Returns false so that OpenUrl can record, log and refuse in one return statement. The full
// address goes into the refused list.
bool Refuse(const std::string& url, const std::string& reason, const std::string& scheme = {},
            const std::string& host = {}) {
  S().refused.push_back({url, reason});
  // Path and query may carry personal data or tokens: the log names scheme and host only.
  std::string message = "Browser: refused to open an address: " + reason;
  if (!scheme.empty()) message += " (scheme '" + scheme + "'" + (host.empty() ? "" : ", host '" + host + "'") + ")";
  PlatformLog::Warning(message);
  return false;
}

bool Contains(const std::vector<std::string>& list, const std::string& lowered) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& item) { return Lower(item) == lowered; });
}

}  // namespace

bool Browser::OpenUrl(const std::string& url) {
  if (url.empty()) return Refuse(url, "empty address");
  // Comparing as unsigned char keeps bytes above 0x7f from looking negative and so below 0x20.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return Refuse(url, "address contains blanks or control characters");
  }
  std::size_t colon = url.find(':');
  if (colon == std::string::npos || !ValidScheme(std::string_view(url).substr(0, colon))) {
    return Refuse(url, "address has no valid scheme");
  }
  const std::string scheme = Lower(std::string_view(url).substr(0, colon));
  const std::string_view rest = std::string_view(url).substr(colon + 1);

  std::vector<std::string> hosts;
  std::vector<std::string> appSchemes;
  bool allowMailto = false;
  // A missing setting leaves its list empty or mail switched off, so without these settings
  // nothing is opened; settings that cannot be read refuse the address too.
  try {
    const auto& settings = Settings::Current();
    hosts = settings.Find<std::vector<std::string>>(PlatformSettings::OpenUrlAllowedHosts).value_or(hosts);
    appSchemes = settings.Find<std::vector<std::string>>(PlatformSettings::OpenUrlAppSchemes).value_or(appSchemes);
    allowMailto = settings.Find<bool>(PlatformSettings::OpenUrlAllowMailto).value_or(false);
  } catch (const SettingsError& e) {
    return Refuse(url, std::string("unreadable settings: ") + e.what(), scheme);
  }

  // https is decided before the app schemes, so an "https" entry in that list cannot bypass the
  // host check.
  if (scheme == "https") {
    std::string reason;
    std::string host = HttpsHost(rest, reason);
    if (host.empty()) return Refuse(url, reason, scheme);
    if (!Contains(hosts, host)) return Refuse(url, "host is not allowed", scheme, host);
    S().opened.push_back({url, eUrlTarget::Browser});
    return true;
  }
  if (Contains(appSchemes, scheme)) {
    S().opened.push_back({url, eUrlTarget::App});
    return true;
  }
  if (scheme == "mailto") {
    if (!allowMailto) return Refuse(url, "mail addresses are not allowed", scheme);
    auto mail = ParseMailto(rest);
    if (!mail) return Refuse(url, "malformed mail address", scheme);
    MailComposer::Compose(std::move(*mail));
    S().opened.push_back({url, eUrlTarget::Mail});
    return true;
  }
  return Refuse(url, "scheme is not allowed", scheme);
}

// Gives the live list, not a copy: a later OpenUrl may reallocate it and invalidate references to
// its entries.
const std::vector<OpenedUrl>& Browser::Opened() { return S().opened; }

const std::vector<RefusedUrl>& Browser::Refused() { return S().refused; }

}  // namespace engine::platform
