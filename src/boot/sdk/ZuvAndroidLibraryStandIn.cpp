#include "boot/sdk/ZuvAndroidLibraryStandIn.h"

#include <chrono>
#include <thread>

#include "boot/sdk/ZuvGamesStoreSdk.h"
#include "boot/sdk/ZuvSdkReceiveObject.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/loop/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/settings/Settings.h"
#include "foundation/settings/ClientSettings.h"

using nlohmann::json;

namespace {

struct State {
  std::vector<json> commands;
  bool initialized = false;
  int payments = 0;
};

State& S() { return engine::ResettableStatic<State>(); }

std::string Setting(const std::string& path, const std::string& fallback) {
  try {
    return engine::Settings::Current().Find<std::string>(path).value_or(fallback);
  } catch (const engine::SettingsError&) {
    return fallback;
  }
}

const json& At(const json& j, const char* key) {
  static const json none;
  if (!j.is_object()) return none;
  const auto it = j.find(key);
  return it != j.end() ? *it : none;
}

std::string Text(const json& j, const char* key) {
  const json& v = At(j, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// A later answer on the receiver object the command names.
void AnswerLater(const json& command, std::string text) {
  const json& callback = At(At(At(command, "gameEngine"), "gameEngineParameter"), "callback");
  std::string object = Text(callback, "gameObject");
  std::string method = Text(callback, "methodName");
  engine::MainThread::Post(
      [object, method, text] { Zuv::Games::Store::ZuvSdkReceiveObject::SendMessage(object, method, text); });
}

json Post(const json& params) {
  engine::net::HttpRequest request;
  {
    engine::text::FormFields fields;
    const json& list = At(params, "params");
    if (list.is_array())
      for (const json& p : list) fields.emplace_back(Text(p, "key"), Text(p, "value"));
    request = engine::net::HttpRequest::FormPost(Text(params, "url"), fields);
  }
  engine::net::HttpClient client;
  engine::net::HttpRequestHandle call = client.Send(request);
  const auto deadline = std::chrono::steady_clock::now() + request.EffectiveTimeout() + std::chrono::seconds(1);
  while (!call.IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    if (!call.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const engine::net::HttpResult* result = call.Result();
  if (result == nullptr || result->status == 0) {
    const std::string why = result != nullptr ? result->error : "no answer in time";
    return {{"HttpStatus", 0}, {"RawBody", why}};
  }
  json headers = json::object();
  for (const auto& h : result->headers) headers[h.name] = h.value;
  const std::string body = result->BodyText();
  return {
      {"HttpStatus", 200}, {"RawBody", body}, {"Response", {{"Rc", result->status}, {"Body", body}, {"Headers", headers}}}};
}

json Answer(const json& command) {
  const json& function = At(command, "function");
  const std::string kind = Text(function, "kind");
  const json& params = At(function, "params");
  if (kind == "sdk") {
    const std::string sdkCommand = Text(params, "sdkCommand");
    if (sdkCommand == "init") {
      if (S().initialized) return {{"IsAlreadyInitialized", true}};
      S().initialized = true;
      AnswerLater(command, "true");
      return {{"IsInitializeStarted", true}};
    }
    if (sdkCommand == "openPayment") {
      AnswerLater(command, Setting(ClientSettings::ZuvStandInDialogAnswer, R"({"ResponseCode":"ok","Cancel":false})"));
      return {{"IsStartedPaymentView", true}};
    }
    if (sdkCommand == "menu") return {{"IsSuccess", true}};
  } else if (kind == "Osapi") {
    const std::string api = Text(params, "apiName");
    if (api == "people") {
      json item = json::object();
      item["NickName"] = Setting(ClientSettings::ZuvStandInNickname, "Player");
      json answer = json::object();
      answer["HttpStatus"] = 200;
      answer["Response"]["Items"] = json::array();
      answer["Response"]["Items"].push_back(item);
      return answer;
    }
    if (api == "makeRequest") return Post(At(params, "params"));
    if (api == "payment") {
      const std::string id = "local-payment-" + std::to_string(++S().payments);
      return {{"HttpStatus", 200},
              {"Response", {{"PaymentId", id}, {"Status", 1}, {"TransactionUrl", ""}, {"OrderedTime", ""}}}};
    }
  }
  return {{"Error", {{"Message", "unknown command"}, {"Class", "UnsupportedOperationException"}}}};
}

}  // namespace

json ZuvAndroidLibraryStandIn::ParseCommand(const std::string& text) {
  std::string fixed;
  fixed.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      fixed += c;
      if (c == '\\' && i + 1 < text.size())
        fixed += text[++i];
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (text.compare(i, 4, "True") == 0) {
      fixed += "true";
      i += 3;
    } else if (text.compare(i, 5, "False") == 0) {
      fixed += "false";
      i += 4;
    } else {
      fixed += c;
    }
  }
  return json::parse(fixed, nullptr, false);
}

bool ZuvAndroidLibraryStandIn::Install() {
  const std::string bridge = Setting(Zuv::Games::Store::ZuvGamesStoreSdk::BridgeClassSetting, "");
  if (bridge.empty()) {
    engine::Debug::LogError("platform library stand-in: no bridge class configured");
    return false;
  }
  engine::platform::AndroidBridge::SetHandler(
      bridge, Zuv::Games::Store::ZuvGamesStoreSdk::ExecuteMethod, [](const json& args) -> json {
        const json command =
            args.is_array() && !args.empty() && args[0].is_string() ? ParseCommand(args[0].get<std::string>()) : json();
        if (!command.is_object()) throw engine::platform::AndroidJavaException("org.json.JSONException: malformed command");
        S().commands.push_back(command);
        return Answer(command).dump();
      });
  return true;
}

const std::vector<json>& ZuvAndroidLibraryStandIn::Commands() { return S().commands; }
