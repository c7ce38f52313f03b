#pragma once

#include <string>
#include <vector>

namespace engine::platform {

enum class eUrlTarget : int { Browser, App, Mail };

struct OpenedUrl {
  std::string url;
  eUrlTarget target = eUrlTarget::Browser;
};

struct RefusedUrl {
  std::string url;
  std::string reason;
};

// Opens addresses for the device. Accepted, from the settings under "platform.openUrl":
// https on a host of "allowedHosts" (exact, case-insensitive; no user information), any address
// of a scheme in "appSchemes", and "mailto:" when "allowMailto" is true (handed decoded to
// MailComposer). Everything else is refused with a warning naming only scheme and host.
class Browser {
 public:
  static bool OpenUrl(const std::string& url);
  static const std::vector<OpenedUrl>& Opened();
  static const std::vector<RefusedUrl>& Refused();
};

}  // namespace engine::platform
