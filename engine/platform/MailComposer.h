#pragma once

#include <string>
#include <vector>

namespace engine::platform {

struct ComposedMail {
  std::string to;  // decoded recipients as written, comma-separated when several
  std::string subject;
  std::string body;
};

// The device's mail composer: records each mail it was opened with. Reached through
// Browser::OpenUrl("mailto:...").
class MailComposer {
 public:
  static void Compose(ComposedMail mail);
  static const std::vector<ComposedMail>& Composed();
};

}  // namespace engine::platform
