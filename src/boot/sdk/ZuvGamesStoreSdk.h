#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/settings/ClientSettings.h"
#include "server/access/sdk/OsapiParameter.h"
#include "server/access/sdk/OsapiResult.h"
#include "server/access/sdk/ZuvGamesStoreSdkSettings.h"

namespace Zuv::Games::Store {

// The in-client half of the platform's store SDK: turns each call into one command text for the
// platform's Android library (the static method "execute" of its bridge class) and reads the
// answer into the result record. Answers that come later arrive on ZuvSdkReceiveObject.
// A bridge failure or an unreadable answer becomes the result's Error, never an exception.
class ZuvGamesStoreSdk {
 public:
  static constexpr const char* SdkType = "AndroidStoreSdk";
  static constexpr const char* SdkVersion = "1.3.4";
  static constexpr const char* ExecuteMethod = "execute";
  // The setting naming the Android library's bridge class.
  static constexpr const char* BridgeClassSetting = ClientSettings::ZuvLibraryBridgeClass;
  static constexpr const char* GameEngineName = "PavEngine";

  void Initialize(ZuvGamesStoreSdkSettings settings, std::function<void(const InitializeData&)> callback);
  void People(const PeopleParameter& request, const std::function<void(const OsapiPeopleResult&)>& callback);
  void MakeRequest(const MakeRequestParameter& request, const std::function<void(const OsapiMakeRequestResult&)>& callback);
  void Payment(const PaymentParameter& request, const std::function<void(const OsapiPaymentResult&)>& callback);
  void OpenTransactionDialog(OsapiPaymentResult item, std::function<void(const OpenTransactionDialogData&)> callback);
  void OpenMenu(Menu kind, const std::function<void(const SdkResult&)>& callback);

  const ZuvGamesStoreSdkSettings& Settings() const { return m_settings; }

  // The command texts, as sent.
  static std::string InitializeCommand(const ZuvGamesStoreSdkSettings& settings, const std::string& cloudLoginToken);
  static std::string PeopleCommand(const PeopleParameter& request);
  static std::string MakeRequestCommand(const MakeRequestParameter& request, const std::string& defaultKey);
  static std::string PaymentCommand(const PaymentParameter& request);
  static std::string OpenTransactionDialogCommand(const OsapiPaymentResult& item);
  static std::string MenuCommand(Menu kind);

  // The launch intent's extra "GameParas" as a JSON string, or the word null when there is none.
  static std::string CloudLoginToken();
  // Sends a command to the Android library; the answer text, or none with *error set (logged).
  static std::optional<std::string> Execute(const std::string& command, Store::Error* error);

 private:
  ZuvGamesStoreSdkSettings m_settings;
};

}  // namespace Zuv::Games::Store
