#include "boot/title/TitleServerLink.h"

#include <utility>

#include "boot/SceneServices.h"
#include "boot/title/TitleAccountSyncTarget.h"
#include "boot/title/TitleServices.h"
#include "engine/core/Debug.h"
#include "engine/di/MessageBus.h"
#include "masterdata/DataBaseManager.h"
#include "server/access/sync/IAccountSyncTarget.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/sdk/ZuvSdkHttpStandIn.h"
#include "server/api/transport/HttpSender.h"
#include "server/api/transport/PavServerRequestService.h"
#include "server/api/transport/TransportSettings.h"

namespace {

// The boot routine's view of the server access: the link has set the manager up already, and
// the bundle version comes through the title services, so the first bundle list is asked for
// with the version the server names.
class LinkedAccessService : public IAccessService {
 public:
  explicit LinkedAccessService(std::shared_ptr<TitleServicesServer> services) : m_services(std::move(services)) {}
  engine::Routine Setup() override { co_return; }
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string& abVersion)> onSuccess) override {
    // Errors are ignored: no dialog opens behind the title, and the stored version stays.
    engine::Routine pending = m_services->GetAssetBundleVersionIgnoringErrors([onSuccess](const std::string& version) {
      if (!version.empty() && onSuccess) onSuccess(version);
    });
    co_yield std::move(pending);
  }

 private:
  std::shared_ptr<TitleServicesServer> m_services;
};

constexpr const char* kPlatformStoreUrl = "platform.storeBaseUrl";

}  // namespace

bool TitleServerLink::Install(const engine::Settings& settings) {
  auto transport = pav::api::TransportSettings::FromSettings(settings);
  if (transport.TokenOrigin().empty()) {
    engine::Debug::LogError("title: the game-server address in the settings cannot be used");
    return false;
  }
  auto sender = std::make_shared<pav::api::EngineHttpSender>(m_http);
  auto client = std::make_shared<pav::api::PavServerRequestService>(sender, transport,
                                                                    std::make_shared<engine::di::MessageBus>());
  engine::Ref<engine::GameObject> accessObject = engine::GameObject::Create("ServerAccessManager");
  engine::DontDestroyOnLoad(accessObject);
  m_access = accessObject->AddComponent<ServerAccessManager>();
  m_access->SetClient(client);
  // Answers fill the account mirror; the title's target also keeps the wallets for the summary.
  if (!IAccountSyncTarget::IsBound()) IAccountSyncTarget::Bind(std::make_shared<TitleAccountSyncTarget>());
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
  IZuvSdk::Bind(std::make_shared<ZuvSdkHttpStandIn>(sender, settings.Find<std::string>(kPlatformStoreUrl).value_or("")));
  m_services = std::make_shared<TitleServicesServer>();
  constexpr const char* kNickname = "platform.zuvLibrary.standIn.nickname";
  if (settings.Has(kNickname)) m_services->StandIn().Nickname = settings.GetString(kNickname);
  TitleServices::Set(m_services);
  SceneServices::SetAccess(std::make_shared<LinkedAccessService>(m_services));
  return true;
}
