// The typed endpoint methods of the stored preferences and of the older profile and option
// records.

#include <stdexcept>

#include "account/states/Prefs.h"
#include "engine/core/Debug.h"
#include "server/access/services/endpoints/EndpointSupport.h"
#include "server/records/client/OptionRecords.h"

using namespace pav::api;
using namespace endpoints_detail;

namespace {

// The documents the preferences load asks for, in the order the server is asked.
const std::vector<std::string>& LoadedPrefsNames() {
  static const std::vector<std::string> names{
      std::string(::Prefs::Category_HomeFavorite),    std::string(::Prefs::Category_GameOption),
      std::string(::Prefs::Category_Tutorial),        std::string(::Prefs::Category_BeginnerPanelMissionComplete),
      std::string(::Prefs::Category_BomCutinOption),  std::string(::Prefs::Category_PanelMissionComplete),
      std::string(::Prefs::Category_BattleLogMission)};
  return names;
}

// The older records carry no status table, so the transport could read no answer for them.
ServerAccessManager::Handle RefuseUnsendable(const char* method, const ServerAccessManager::ErrorCallback& onError) {
  const std::string text = std::string(method) + " builds a record that no request service sends";
  engine::Debug::LogError(text);
  if (onError) onError(std::make_exception_ptr(std::logic_error(text)));
  return std::nullopt;
}

}  // namespace

using M = ServerAccessManager;

M::Handle M::GetPrefs(OnBase onSuccess, ErrorCallback onError) {
  return Request(
      With(Factory().CreateGetPrefsRequestService(),
           std::make_shared<PavGetPrefsListRequest>(GetPrefsListRequestBody{"player", "@me", LoadedPrefsNames()})),
      std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdatePrefs(const ::Prefs& prefs, OnBase onSuccess, ErrorCallback onError, bool ignoreError,
                         bool displayConnecting) {
  const auto category = prefs.Category();
  if (!category) {
    // Only the categories the server stores can be written; a plain document has none.
    const std::string text = "preferences without a category cannot be stored";
    engine::Debug::LogError(text);
    if (onError) onError(std::make_exception_ptr(std::invalid_argument(text)));
    return std::nullopt;
  }
  auto service = With(Factory().CreateUpdatePrefsRequestService(),
                      std::make_shared<PavSetPrefsRequest>(
                          SetPrefsRequestBody{prefs.OwnerDomain(), prefs.OwnerId(), *category, prefs.ToJson()}));
  service->SetIgnoreError(ignoreError);
  service->SetDisplayConnecting(displayConnecting);
  return Request(service, std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdateSelfIntroduction(const std::string& selfIntroduction, OnBase onSuccess, ErrorCallback onError) {
  (void)selfIntroduction;
  (void)onSuccess;
  return RefuseUnsendable("UpdateSelfIntroduction", onError);
}

M::Handle M::GetOptionKeyValue(OnSuccessOf<ServerData::GetOptionKeyValueResponse> onSuccess, ErrorCallback onError,
                               bool ignoreError) {
  (void)onSuccess;
  (void)ignoreError;
  return RefuseUnsendable("GetOptionKeyValue", onError);
}

M::Handle M::SetOptionKeyValue(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, const std::string&, const std::string&, const std::string&,
                               OnSuccessOf<ServerData::SetOptionKeyValueResponse> onSuccess, ErrorCallback onError,
                               bool ignoreError) {
  (void)onSuccess;
  (void)ignoreError;
  return RefuseUnsendable("SetOptionKeyValue", onError);
}
