#include "engine/platform/MailComposer.h"

#include "engine/core/StaticReset.h"

namespace engine::platform {
namespace {

std::vector<ComposedMail>& Mails() {
  static auto* mails = [] {
    auto* m = new std::vector<ComposedMail>();
    RegisterStaticReset([m] { m->clear(); });
    return m;
  }();
  return *mails;
}

}  // namespace

void MailComposer::Compose(ComposedMail mail) { Mails().push_back(std::move(mail)); }

const std::vector<ComposedMail>& MailComposer::Composed() { return Mails(); }

}  // namespace engine::platform
