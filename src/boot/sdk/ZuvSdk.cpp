#include "boot/sdk/ZuvSdk.h"

#include <memory>
#include <optional>

#include "boot/sdk/oZuvConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/text/Format.h"

using namespace Zuv::Games::Store;

namespace {

struct State {
  std::unique_ptr<ZuvGamesStoreSdk> sdk;
  ZuvSdk::SideMenuInit sideMenuInit;
};

State& S() { return engine::ResettableStatic<State>(); }

Error NotInitialized() { return Error{"ZuvSdk is not initialized", "InvalidOperation", {}, nullptr}; }

// Calls op with a handler that fills the holder, then waits frame by frame for the result.
template <class R, class Call>
engine::Task<R> Await(Call call) {
  auto holder = std::make_shared<std::optional<R>>();
  call([holder](const R& r) { *holder = r; });
  std::function<bool()> arrived = [holder] { return holder->has_value(); };
  co_await engine::WaitUntilAsync(arrived);
  co_return **holder;
}

}  // namespace

void ZuvSdk::Initialize() {
  if (S().sdk != nullptr) return;
  S().sdk = std::make_unique<ZuvGamesStoreSdk>();
  S().sdk->Initialize(GetSettings(), [](const InitializeData& data) {
    if (data.Status == InitializeResult::Error) {
      engine::Debug::Log("Init error : " + (data.Error ? data.Error->Message : std::string()));
      return;
    }
    ZuvGamesStoreSdk* sdk = GetSdk();
    if (sdk == nullptr) return;
    auto done = [](bool success) { engine::Debug::Log(engine::text::Format("InitNavigationDrawer : {0}", success)); };
    if (S().sideMenuInit) {
      S().sideMenuInit(*sdk, done);
    } else {
      engine::Debug::Log("ZuvSdk: no side menu to initialise yet");
    }
  });
}

ZuvGamesStoreSdkSettings ZuvSdk::GetSettings() {
  ZuvGamesStoreSdkSettings settings;
  const std::optional<oZuvConfig> config = oZuvConfig::Load();
  if (!config) return settings;
  settings.AppId = config->appId();
  settings.ConsumerKey = config->consumerKey();
  settings.ConsumerSecret = config->consumerSecret();
  settings.Environment = "prod";
  settings.DevelopmentMode = "Service";
  settings.GameName = engine::Application::productName();
  settings.OauthSignaturePublicKey = "key_2032";
  settings.WebViewTimeoutMillis = 90000;
  settings.MarketingEventIds.FirstBoot = {config->firstBootEventId()};
  settings.MarketingEventIds.Boot = {config->bootEventId()};
  settings.MarketingEventIds.Signup = {config->signUpEventId()};
  settings.MarketingEventIds.Spend = {config->spendEventId()};
  settings.IsStandaloneAuthEnable = true;
  settings.AuthParams.ClientId = config->clientId();
  settings.AuthParams.ClientSecret = config->clientSecret();
  settings.AuthParams.SecretKey = config->secretKey();
  settings.AuthParams.RedirectUri = config->redirectUri();
  settings.AuthParams.ConnectionTimeoutMillis = 10000;
  settings.AuthParams.ReadTimeoutMillis = 10000;
  return settings;
}

engine::Task<OsapiPeopleResult> ZuvSdk::GetPeople() {
  return Await<OsapiPeopleResult>([](std::function<void(const OsapiPeopleResult&)> done) {
    ZuvGamesStoreSdk* sdk = GetSdk();
    if (sdk == nullptr) {
      OsapiPeopleResult r;
      r.Error = NotInitialized();
      return done(r);
    }
    PeopleParameter request;
    request.Guid = "@me";
    request.Selector = "@self";
    sdk->People(request, done);
  });
}

engine::Task<OsapiMakeRequestResult> ZuvSdk::MakeRequest(std::string url,
                                                         tsl::ordered_map<std::string, std::string> postData) {
  MakeRequestParameter request;
  request.Url = std::move(url);
  for (const auto& [key, value] : postData) request.Parameters.push_back({key, value});
  return Await<OsapiMakeRequestResult>([request](std::function<void(const OsapiMakeRequestResult&)> done) {
    ZuvGamesStoreSdk* sdk = GetSdk();
    if (sdk == nullptr) {
      OsapiMakeRequestResult r;
      r.Error = NotInitialized();
      return done(r);
    }
    sdk->MakeRequest(request, done);
  });
}

engine::Task<OsapiPaymentResult> ZuvSdk::PublishPayment(std::string callbackUrl, PaymentItem item) {
  PaymentParameter request;
  request.Method = "POST";
  request.Guid = "@me";
  request.AppId = "@app";
  request.Selector = "@self";
  request.Message = "";
  request.CallbackUrl = std::move(callbackUrl);
  request.Items = {std::move(item)};
  return Await<OsapiPaymentResult>([request](std::function<void(const OsapiPaymentResult&)> done) {
    ZuvGamesStoreSdk* sdk = GetSdk();
    if (sdk == nullptr) {
      OsapiPaymentResult r;
      r.Error = NotInitialized();
      return done(r);
    }
    sdk->Payment(request, done);
  });
}

engine::Task<OpenTransactionDialogData> ZuvSdk::OpenTransactionDialog(OsapiPaymentResult paymentResult) {
  return Await<OpenTransactionDialogData>([paymentResult](std::function<void(const OpenTransactionDialogData&)> done) {
    ZuvGamesStoreSdk* sdk = GetSdk();
    if (sdk == nullptr) {
      return done(
          OpenTransactionDialogData{OpenTransactionDialogResult::Error, paymentResult.Response.PaymentId, NotInitialized()});
    }
    sdk->OpenTransactionDialog(paymentResult, done);
  });
}

ZuvSdk::Sdk* ZuvSdk::GetSdk() { return S().sdk.get(); }

void ZuvSdk::SetSideMenuInit(SideMenuInit init) { S().sideMenuInit = std::move(init); }
