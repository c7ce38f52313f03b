#include "server/api/transport/HttpSender.h"

#include <memory>

namespace pav::api {

void EngineHttpSender::Send(engine::net::HttpRequest request, const engine::CancellationToken& token,
                            std::function<void(const engine::net::HttpResult&)> onDone) {
  auto registration = std::make_shared<engine::CancellationRegistration>();
  auto handle =
      client_.Send(std::move(request), [registration, onDone = std::move(onDone)](const engine::net::HttpResult& result) {
        registration->Dispose();
        onDone(result);
      });
  // A token cancelled already aborts at once; the Cancelled result still comes from Poll.
  *registration = token.Register([handle]() mutable { handle.Cancel(); });
}

}  // namespace pav::api
