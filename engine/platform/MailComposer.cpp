#include "engine/platform/MailComposer.h"

#include "engine/core/StaticReset.h"

namespace engine::platform {
namespace {

struct ComposedMails {
  std::vector<ComposedMail> mails;
};
std::vector<ComposedMail>& Mails() { return ResettableStatic<ComposedMails>().mails; }

}  // namespace

void MailComposer::Compose(ComposedMail mail) { Mails().push_back(std::move(mail)); }

const std::vector<ComposedMail>& MailComposer::Composed() { return Mails(); }

}  // namespace engine::platform
