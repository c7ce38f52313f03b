#include "server/api/transport/HttpSender.h"

#include <memory>

namespace pav::api {

void EngineHttpSender::Send(engine::net::HttpRequest request, const CancellationToken& token,
                            std::function<void(const engine::net::HttpResult&)> onDone) {
  auto registration = std::make_shared<std::uint64_t>(0);
  auto handle = client_.Send(std::move(request), [token, registration, onDone = std::move(onDone)](
                                                     const engine::net::HttpResult& result) {
    token.Unregister(*registration);
    onDone(result);
  });
  // A token cancelled already aborts at once; the Cancelled result still comes from Poll.
  *registration = token.Register([handle]() mutable { handle.Cancel(); });
}

}  // namespace pav::api
