#include "boot/title/TitleServerLink.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/di/MessageBus.h"
#include "engine/runtime/EngineRuntime.h"
#include "foundation/core/DIContainerProvider.h"
#include "foundation/settings/ClientSettings.h"
#include "masterdata/DataBaseManager.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/access/sdk/ZuvSdkHttpStandIn.h"
#include "server/access/sync/IAccountSyncTarget.h"
#include "server/api/transport/HttpSender.h"
#include "server/api/transport/PavServerRequestService.h"
#include "server/api/transport/TransportSettings.h"

namespace {

constexpr const char* kPlatformStoreUrl = ClientSettings::PlatformStoreBaseUrl;

}  // namespace

bool TitleServerLink::Install(const engine::Settings& settings) {
  auto transport = pav::api::TransportSettings::FromSettings(settings);
  if (transport.TokenOrigin().empty()) {
    engine::Debug::LogError("title: the game-server address in the settings cannot be used");
    return false;
  }
  std::string caBundle;
  try {
    caBundle = settings.Find<std::string>(CaBundleSetting).value_or("");
  } catch (const std::exception&) {
    engine::Debug::LogError(std::string("title: the setting ") + CaBundleSetting + " is not a text");
    return false;
  }
  // Made once: the request services made before hold on to it.
  // A failed call is logged with its reason (a refused certificate, say); the player sees the
  // connection dialog.
  auto logFailures = [](engine::net::HttpLogLevel level, const std::string& line) {
    if (level == engine::net::HttpLogLevel::Warning) engine::Debug::LogWarning("game server: " + line);
  };
  if (!m_http) m_http = std::make_unique<engine::net::HttpClient>(engine::net::HttpClientOptions{caBundle, logFailures});
  // Bundles, pictures and battle logs come from hosts checked against the same authorities.
  if (!caBundle.empty()) engine::EngineRuntime::UseCaBundle(caBundle);
  auto sender = std::make_shared<pav::api::EngineHttpSender>(*m_http);
  // The request client's core scope: the message bus and the client as an entry point, which the
  // build initialises once. The provider hands the scope out for the rest of the run.
  auto core = std::make_shared<engine::di::Container>();
  core->RegisterInstance(std::make_shared<engine::di::MessageBus>());
  core->RegisterEntryPoint<pav::api::IPavServerRequestService>([sender, transport](engine::di::Container& c) {
    return std::make_shared<pav::api::PavServerRequestService>(sender, transport, c.Resolve<engine::di::MessageBus>());
  });
  core->Build();
  std::shared_ptr<pav::api::IPavServerRequestService> client = core->Resolve<pav::api::IPavServerRequestService>();
  engine::Ref<engine::GameObject> providerObject = engine::GameObject::Create("DIContainerProvider");
  engine::DontDestroyOnLoad(providerObject);
  providerObject->AddComponent<DIContainerProvider>()->coreLifetimeScope = core;
  engine::Ref<engine::GameObject> accessObject = engine::GameObject::Create("ServerAccessManager");
  engine::DontDestroyOnLoad(accessObject);
  m_access = accessObject->AddComponent<ServerAccessManager>();
  m_access->SetClient(client);
  // The set-up takes the address from the settings and points the client at its API.
  engine::Task<void> setup = m_access->Setup();
  if (!setup.IsCompleted() || m_access->URL().empty()) {
    engine::Debug::LogError("title: the server access could not be set up");
    return false;
  }
  engine::Ref<engine::GameObject> tablesObject = engine::GameObject::Create("DataBaseManager");
  engine::DontDestroyOnLoad(tablesObject);
  m_tables = tablesObject->AddComponent<pav::database::DataBaseManager>();
  // The SDK's make-request reaches the platform login over HTTP, its store calls the platform.
  m_sdk = std::make_shared<ZuvSdkHttpStandIn>(sender, settings.Find<std::string>(kPlatformStoreUrl).value_or(""));
  m_services = std::make_shared<TitleServicesServer>();
  return true;
}
