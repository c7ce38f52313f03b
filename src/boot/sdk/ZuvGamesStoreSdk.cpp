#include "boot/sdk/ZuvGamesStoreSdk.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "boot/sdk/ZuvSdkReceiveObject.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/settings/Settings.h"
#include "foundation/settings/ClientSettings.h"

namespace Zuv::Games::Store {

namespace {

using nlohmann::json;

// Value forms of the command texts: JSON strings, decimal integers, the words True and False.
std::string Str(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }
std::string Bool(bool b) { return b ? "True" : "False"; }
std::string Int(int64_t i) { return std::to_string(i); }
std::string Key(const char* name) { return Str(name) + ":"; }

std::string IntList(const std::vector<int64_t>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + Int(list[i]);
  return out + "]";
}

std::string StrList(const std::vector<std::string>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + Str(list[i]);
  return out + "]";
}

std::string GameEngine(const Callback* callback) {
  std::string out = "{" + Key("gameEngineName") + Str(ZuvGamesStoreSdk::GameEngineName);
  if (callback != nullptr) {
    out += "," + Key("gameEngineParameter") + "{" + Key("callback") + "{" + Key("gameObject") + Str(callback->GameObject) +
           "," + Key("methodName") + Str(callback->MethodName) + "}}";
  }
  return out + "}";
}

std::string Command(const std::string& kind, const std::string& params, const Callback* callback) {
  return "{" + Key("function") + "{" + Key("kind") + Str(kind) + "," + Key("params") + params + "}," + Key("gameEngine") +
         GameEngine(callback) + "," + Key("sdkType") + Str(ZuvGamesStoreSdk::SdkType) + "}";
}

std::string OsapiParams(const std::string& apiName, const OsapiParameter& request, const std::string& inner) {
  return "{" + Key("apiName") + Str(apiName) + "," + Key("isTwoLeggedOAuth") + Bool(request.IsTwoLeggedOAuth) + "," +
         Key("params") + inner + "}";
}

// Reading the Android side's answers: wrong or missing members read as empty values.
std::string ReadStr(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int ReadInt(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return 0;
  const int64_t v = it->get<int64_t>();
  return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
}
bool ReadBool(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}
const json& ReadObj(const json& j, const char* key) {
  static const json empty = json::object();
  const auto it = j.find(key);
  return it != j.end() && it->is_object() ? *it : empty;
}
const json& ReadArr(const json& j, const char* key) {
  static const json empty = json::array();
  const auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : empty;
}

Store::Error ReadError(const json& j, int depth = 0) {
  Store::Error e;
  e.Message = ReadStr(j, "Message");
  e.Class = ReadStr(j, "Class");
  for (const json& s : ReadArr(j, "StackTraces")) {
    if (!s.is_object()) continue;
    e.StackTraces.push_back({ReadStr(s, "Class"), ReadStr(s, "File"), ReadStr(s, "Method"), ReadInt(s, "Line")});
  }
  const auto cause = j.find("Cause");
  if (cause != j.end() && cause->is_object() && depth < 16)
    e.Cause = std::make_shared<Store::Error>(ReadError(*cause, depth + 1));
  return e;
}

std::optional<Store::Error> ReadOptError(const json& j) {
  const auto it = j.find("Error");
  if (it == j.end() || !it->is_object()) return std::nullopt;
  return ReadError(*it);
}

void ReadOsapi(const json& j, OsapiResult& r) {
  for (const auto& [name, values] : ReadObj(j, "ResponseHeaders").items()) {
    std::vector<std::string>& list = r.ResponseHeaders[name];
    if (values.is_string()) list.push_back(values.get<std::string>());
    if (values.is_array())
      for (const json& v : values)
        if (v.is_string()) list.push_back(v.get<std::string>());
  }
  r.RawBody = ReadStr(j, "RawBody");
  r.HttpStatus = ReadInt(j, "HttpStatus");
  r.Error = ReadOptError(j);
}

Store::Error MakeError(std::string message, std::string cls) {
  return Store::Error{std::move(message), std::move(cls), {}, nullptr};
}

// The answer as JSON, or none with *error set (and logged) when it does not read.
std::optional<json> Parse(const std::string& answer, Store::Error* error) {
  auto parsed = engine::json::Parse(answer);
  if (parsed.ok() && parsed.value->is_object()) return std::move(*parsed.value);
  *error = MakeError("malformed answer from the platform library", "ParseError");
  engine::Debug::LogError("ZuvSdk: malformed answer from the platform library");
  return std::nullopt;
}

// People, MakeRequest and Payment: a status outside 2xx without an error gets one from the body.
void AddStatusError(OsapiResult& r) {
  if ((r.HttpStatus < 200 || r.HttpStatus > 299) && !r.Error) r.Error = MakeError(r.RawBody, "");
}

template <class R, class Fill>
R RunOsapi(const std::string& command, Fill fill) {
  R result;
  Store::Error error;
  std::optional<json> j;
  if (std::optional<std::string> answer = ZuvGamesStoreSdk::Execute(command, &error)) j = Parse(*answer, &error);
  if (j) {
    ReadOsapi(*j, result);
    fill(ReadObj(*j, "Response"), result, *j);
  } else {
    result.Error = error;
  }
  AddStatusError(result);
  return result;
}

SdkResult ReadSdkResult(const std::optional<std::string>& answer, Store::Error error) {
  SdkResult r;
  std::optional<json> j;
  if (answer) j = Parse(*answer, &error);
  if (!j) {
    r.Error = error;
    return r;
  }
  r.IsAlreadyInitialized = ReadBool(*j, "IsAlreadyInitialized");
  r.IsInitializeStarted = ReadBool(*j, "IsInitializeStarted");
  r.IsStartedPaymentView = ReadBool(*j, "IsStartedPaymentView");
  r.IsSuccess = ReadBool(*j, "IsSuccess");
  r.Error = ReadOptError(*j);
  return r;
}

SdkResult SendSdkCommand(const std::string& command) {
  Store::Error error;
  std::optional<std::string> answer = ZuvGamesStoreSdk::Execute(command, &error);
  return ReadSdkResult(answer, error);
}

}  // namespace

std::optional<std::string> ZuvGamesStoreSdk::Execute(const std::string& command, Store::Error* error) {
  // The command carries credentials: it is never logged.
  try {
    const std::optional<std::string> bridge = engine::Settings::Current().Find<std::string>(BridgeClassSetting);
    if (!bridge || bridge->empty()) {
      *error = MakeError(std::string("the platform library's bridge class (setting ") + BridgeClassSetting + ") is not set",
                         "ConfigurationError");
      engine::Debug::LogError("ZuvSdk: " + error->Message);
      return std::nullopt;
    }
    engine::platform::AndroidJavaClass cls(*bridge);
    std::optional<std::string> answer = cls.CallStatic<std::optional<std::string>>(ExecuteMethod, command);
    if (!answer) {
      *error = MakeError("no answer from the platform library", "NullAnswer");
      engine::Debug::LogError("ZuvSdk: " + error->Message);
    }
    return answer;
  } catch (const engine::platform::AndroidJavaException& e) {
    *error = MakeError(e.what(), "AndroidJavaException");
  } catch (const engine::SettingsError& e) {
    *error = MakeError(e.what(), "ConfigurationError");
  }
  engine::Debug::LogError("ZuvSdk: the platform library failed: " + error->Message);
  return std::nullopt;
}

std::string ZuvGamesStoreSdk::CloudLoginToken() {
  try {
    const std::optional<std::string> playerClass =
        engine::Settings::Current().Find<std::string>(ClientSettings::AndroidPlayerClass);
    if (!playerClass) return "null";
    engine::platform::AndroidJavaClass player(*playerClass);
    engine::platform::AndroidJavaObject activity = player.GetStatic<engine::platform::AndroidJavaObject>("currentActivity");
    if (activity.IsNull()) return "null";
    engine::platform::AndroidJavaObject intent = activity.Call<engine::platform::AndroidJavaObject>("getIntent");
    if (intent.IsNull() || !intent.Call<bool>("hasExtra", "GameParas")) return "null";
    const std::optional<std::string> token = intent.Call<std::optional<std::string>>("getStringExtra", "GameParas");
    return token ? Str(*token) : "null";
  } catch (const engine::platform::AndroidJavaException& e) {
    engine::Debug::LogWarning(std::string("ZuvSdk: no launch intent: ") + e.what());
  } catch (const engine::SettingsError& e) {
    engine::Debug::LogWarning(std::string("ZuvSdk: no launch intent: ") + e.what());
  }
  return "null";
}

std::string ZuvGamesStoreSdk::InitializeCommand(const ZuvGamesStoreSdkSettings& s, const std::string& cloudLoginToken) {
  const MarketingEventIds& ids = s.MarketingEventIds;
  const AuthParams& a = s.AuthParams;
  const std::string setting =
      "{" + Key("appId") + Str(s.AppId) + "," + Key("consumerKey") + Str(s.ConsumerKey) + "," + Key("consumerSecret") +
      Str(s.ConsumerSecret) + "," + Key("developmentMode") + Str(s.DevelopmentMode) + "," + Key("environment") +
      Str(s.Environment) + "," + Key("gameName") + Str(s.GameName) + "," + Key("marketingEventIds") + "{" + Key("boot") +
      IntList(ids.Boot) + "," + Key("firstBoot") + IntList(ids.FirstBoot) + "," + Key("signup") + IntList(ids.Signup) + "," +
      Key("spend") + IntList(ids.Spend) + "}," + Key("sdkVersion") + Str(SdkVersion) + "," + Key("isStandaloneAuthEnable") +
      Bool(s.IsStandaloneAuthEnable) + "," + Key("authParams") + "{" + Key("clientId") + Str(a.ClientId) + "," +
      Key("clientSecret") + Str(a.ClientSecret) + "," + Key("secretKey") + Str(a.SecretKey) + "," + Key("redirectUri") +
      Str(a.RedirectUri) + "," + Key("readTimeoutMillis") + Int(a.ReadTimeoutMillis) + "," + Key("connectionTimeoutMillis") +
      Int(a.ConnectionTimeoutMillis) + "}," + Key("oauthSignaturePublicKey") + Str(s.OauthSignaturePublicKey) + "," +
      Key("webViewTimeoutMillis") + Int(s.WebViewTimeoutMillis) + "}";
  const std::string params = "{" + Key("sdkCommand") + Str("init") + "," + Key("setting") + setting + "," + Key("params") +
                             "{" + Key("cloudLoginToken") + cloudLoginToken + "}}";
  return Command("sdk", params, &s.Callback);
}

std::string ZuvGamesStoreSdk::PeopleCommand(const PeopleParameter& r) {
  const std::string inner = "{" + Key("count") + Int(r.Count) + "," + Key("fields") + StrList(r.Fields) + "," + Key("guid") +
                            Str(r.Guid) + "," + Key("selector") + Str(r.Selector) + "," + Key("startIndex") +
                            Int(r.StartIndex) + "}";
  return Command("Osapi", OsapiParams("people", r, inner), nullptr);
}

std::string ZuvGamesStoreSdk::MakeRequestCommand(const MakeRequestParameter& r, const std::string& defaultKey) {
  std::string list = "[";
  for (std::size_t i = 0; i < r.Parameters.size(); ++i) {
    list += (i ? "," : "") + std::string("{") + Key("key") + Str(r.Parameters[i].Key) + "," + Key("value") +
            Str(r.Parameters[i].Value) + "}";
  }
  list += "]";
  const std::string key = r.SignaturePublicKey.empty() ? defaultKey : r.SignaturePublicKey;
  const std::string inner =
      "{" + Key("params") + list + "," + Key("signaturePublicKey") + Str(key) + "," + Key("url") + Str(r.Url) + "}";
  return Command("Osapi", OsapiParams("makeRequest", r, inner), nullptr);
}

std::string ZuvGamesStoreSdk::PaymentCommand(const PaymentParameter& r) {
  std::string items = "[";
  for (std::size_t i = 0; i < r.Items.size(); ++i) {
    const PaymentItem& it = r.Items[i];
    items += (i ? "," : "") + std::string("{") + Key("description") + Str(it.Description) + "," + Key("imageUrl") +
             Str(it.ImageUrl) + "," + Key("itemId") + Str(it.ItemId) + "," + Key("itemName") + Str(it.ItemName) + "," +
             Key("quantity") + Int(it.Quantity) + "," + Key("unitPrice") + Int(it.UnitPrice) + "}";
  }
  items += "]";
  const std::string inner = "{" + Key("appId") + Str(r.AppId) + "," + Key("callbackUrl") + Str(r.CallbackUrl) + "," +
                            Key("guid") + Str(r.Guid) + "," + Key("items") + items + "," + Key("message") + Str(r.Message) +
                            "," + Key("method") + Str(r.Method) + "," + Key("paymentId") + Str(r.PaymentId) + "," +
                            Key("selector") + Str(r.Selector) + "}";
  return Command("Osapi", OsapiParams("payment", r, inner), nullptr);
}

std::string ZuvGamesStoreSdk::OpenTransactionDialogCommand(const OsapiPaymentResult& item) {
  const PaymentResult& p = item.Response;
  const std::string payment = "{" + Key("appId") + "null," + Key("orderedTime") + Str(p.OrderedTime) + "," +
                              Key("paymentId") + Str(p.PaymentId) + "," + Key("paymentItems") + "[]," + Key("status") +
                              Int(p.Status) + "," + Key("transactionUrl") + Str(p.TransactionUrl) + "}";
  const std::string params = "{" + Key("params") + "{" + Key("payment") + payment + "," + Key("requestCode") +
                             Int(item.RequestCode) + "}," + Key("sdkCommand") + Str("openPayment") + "}";
  return Command("sdk", params, &item.callback);
}

std::string ZuvGamesStoreSdk::MenuCommand(Menu kind) {
  const std::string params = "{" + Key("params") + "{" + Key("menuKind") + Str(MenuExpand::ToCommandText(kind)) + "}," +
                             Key("sdkCommand") + Str("menu") + "}";
  return Command("sdk", params, nullptr);
}

void ZuvGamesStoreSdk::Initialize(ZuvGamesStoreSdkSettings settings, std::function<void(const InitializeData&)> callback) {
  if (!callback) {
    engine::Debug::LogError("The callback that returns the result of sdk initialization is not set.");
    return;
  }
  engine::Ref<ZuvSdkReceiveObject> receiver = ZuvSdkReceiveObject::FindOrCreate();
  settings.Callback = Callback{ZuvSdkReceiveObject::ObjectName, ZuvSdkReceiveObject::InitializeMethod};
  m_settings = std::move(settings);
  receiver->SetInitializeHandler(callback);
  const SdkResult answer = SendSdkCommand(InitializeCommand(m_settings, CloudLoginToken()));
  if (answer.Error) {
    receiver->SetInitializeHandler(nullptr);
    callback(InitializeData{InitializeResult::Error, answer.Error});
  } else if (answer.IsAlreadyInitialized) {
    receiver->SetInitializeHandler(nullptr);
    callback(InitializeData{InitializeResult::IsAlreadyInitialized, std::nullopt});
  }
  // Otherwise the Android side answers later through the receiver.
}

void ZuvGamesStoreSdk::People(const PeopleParameter& request,
                              const std::function<void(const OsapiPeopleResult&)>& callback) {
  OsapiPeopleResult result =
      RunOsapi<OsapiPeopleResult>(PeopleCommand(request), [](const json& r, OsapiPeopleResult& out, const json&) {
        for (const json& item : ReadArr(r, "Items"))
          if (item.is_object()) out.Response.Items.push_back({ReadStr(item, "NickName")});
      });
  if (callback) callback(result);
}

void ZuvGamesStoreSdk::MakeRequest(const MakeRequestParameter& request,
                                   const std::function<void(const OsapiMakeRequestResult&)>& callback) {
  const std::string command = MakeRequestCommand(request, m_settings.OauthSignaturePublicKey);
  OsapiMakeRequestResult result =
      RunOsapi<OsapiMakeRequestResult>(command, [](const json& r, OsapiMakeRequestResult& out, const json&) {
        out.Response.Rc = ReadInt(r, "Rc");
        out.Response.Body = ReadStr(r, "Body");
        for (const auto& [name, value] : ReadObj(r, "Headers").items())
          if (value.is_string()) out.Response.Headers[name] = value.get<std::string>();
      });
  if (callback) callback(result);
}

void ZuvGamesStoreSdk::Payment(const PaymentParameter& request,
                               const std::function<void(const OsapiPaymentResult&)>& callback) {
  OsapiPaymentResult result =
      RunOsapi<OsapiPaymentResult>(PaymentCommand(request), [](const json& r, OsapiPaymentResult& out, const json& whole) {
        out.Response.PaymentId = ReadStr(r, "PaymentId");
        out.Response.Status = ReadInt(r, "Status");
        out.Response.TransactionUrl = ReadStr(r, "TransactionUrl");
        out.Response.OrderedTime = ReadStr(r, "OrderedTime");
        out.RequestCode = ReadInt(whole, "RequestCode");
      });
  if (callback) callback(result);
}

void ZuvGamesStoreSdk::OpenTransactionDialog(OsapiPaymentResult item,
                                             std::function<void(const OpenTransactionDialogData&)> callback) {
  if (!callback) {
    engine::Debug::LogError("The callback that returns the result of dialog is not set.");
    return;
  }
  engine::Ref<ZuvSdkReceiveObject> receiver = ZuvSdkReceiveObject::FindOrCreate();
  item.callback = Callback{ZuvSdkReceiveObject::ObjectName, ZuvSdkReceiveObject::PaymentMethod};
  receiver->SetPaymentHandler(callback, item.Response.PaymentId);
  const SdkResult answer = SendSdkCommand(OpenTransactionDialogCommand(item));
  if (!answer.IsStartedPaymentView) {
    receiver->SetPaymentHandler(nullptr, "");
    callback(OpenTransactionDialogData{OpenTransactionDialogResult::Error, item.Response.PaymentId,
                                       MakeError("Failed to open the transaction dialog.", "")});
  }
}

void ZuvGamesStoreSdk::OpenMenu(Menu kind, const std::function<void(const SdkResult&)>& callback) {
  const SdkResult answer = SendSdkCommand(MenuCommand(kind));
  if (callback) callback(answer);
}

std::string MenuExpand::ToCommandText(Menu menu) {
  switch (menu) {
    case Menu::ZuvGamesStore: return "ZUV_GAMES_STORE";
    case Menu::PointCharge: return "POINT_CHARGE";
    case Menu::Settings: return "SETTINGS";
    case Menu::MyGame: return "MY_GAME";
    case Menu::Community: return "COMMUNITY";
    case Menu::Terms: return "TERM";
    case Menu::Inquiry: return "INQUIRY";
    case Menu::Annonucement: return "ANNOUNCEMENT";
    case Menu::ZuvAccountPage: return "ZUV_ACCOUNT_PAGE";
    case Menu::ApplicationUpdate: return "APPLICATION_UPDATE";
  }
  return "";
}

}  // namespace Zuv::Games::Store
