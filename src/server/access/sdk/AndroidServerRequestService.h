#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/records/ResponseType.h"

// A request service whose call goes through the platform SDK's make-request instead of the
// game server's transport: the SDK relays the post data and hands back the server's answer,
// which the concrete service reads as a JSON tree.
template <class TRequest, class TResponseData>
class AndroidServerRequestService : public ServerRequestService<TRequest, TResponseData> {
 public:
  void Initialize() override {
    if (auto sdk = ServiceLocator::Find<IZuvSdk>()) sdk->Initialize();
  }

  // The request's path (or the given one) beside the server's API folder.
  std::string MakeUrl(const std::optional<std::string>& endpoint) const {
    auto request = this->Request();
    std::string path = endpoint ? *endpoint : (request ? request->API() : std::string());
    std::string base = request && !request->BasePath().empty() ? request->BasePath()
                                                               : (this->Client ? this->Client->BasePath() : std::string());
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, "/api") == 0) base.erase(base.size() - 4);
    std::size_t lead = 0;
    while (lead < path.size() && path[lead] == '/') ++lead;
    return base + "/" + path.substr(lead);
  }

 protected:
  virtual ZuvPostData GetPostParameter() = 0;
  virtual void CreateResponseData(const nlohmann::json& jsonData) = 0;
  using ServerRequestService<TRequest, TResponseData>::CreateResponseData;

  engine::Task<void> DoRequest() override {
    auto request = this->Request();
    if (request == nullptr) throw std::runtime_error("a platform SDK request without its record is not sent");
    const std::string url = MakeUrl(std::nullopt);
    engine::Debug::Log("Start MakerRequestAPI. Request URL =  " + url);
    const ZuvSdkMakeRequestResult result = co_await RequireZuvSdk()->MakeRequest(url, GetPostParameter());
    if (result.Error) {
      request->SetHttpStatusCode(result.HttpStatus);
      throw std::runtime_error(result.Error->Message);
    }
    if (this->CancellationToken.IsCancellationRequested()) co_return;
    if (!result.Response) throw std::runtime_error("the platform SDK gave no answer");
    request->SetHttpStatusCode(result.Response->Rc);
    const std::string& body = result.Response->Body;
    nlohmann::json tree;
    if (!body.empty() && body.front() == '{') {
      auto parsed = engine::json::Parse(body, pav::api::detail::AnswerParseOptions());
      if (!parsed.ok()) throw std::runtime_error("the answer of " + url + " is not JSON: " + parsed.error);
      tree = std::move(*parsed.value);
    } else {
      // Built as a tree, so the raw text is kept exactly, line feeds and quotes included.
      tree = nlohmann::json::object({{"_cp_", body}});
    }
    CreateResponseData(tree);
  }
};
