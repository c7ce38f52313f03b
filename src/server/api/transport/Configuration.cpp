#include "server/api/transport/Configuration.h"

#include "engine/core/StaticReset.h"

namespace pav::api {
namespace {

struct State {
  std::shared_ptr<const ISecretString> password;
  HeaderTable apiKeyExtra;
};

State& Current() { return engine::ResettableStatic<State>(); }

}  // namespace

std::shared_ptr<const ISecretString> Configuration::Password() { return Current().password; }

void Configuration::SetPassword(std::shared_ptr<const ISecretString> password) { Current().password = std::move(password); }

HeaderTable& Configuration::ApiKeyExtra() { return Current().apiKeyExtra; }

}  // namespace pav::api
