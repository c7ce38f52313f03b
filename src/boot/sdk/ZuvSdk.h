#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>

#include "boot/sdk/ZuvGamesStoreSdk.h"
#include "engine/tasks/Task.h"

// The client's wrapper of the platform store SDK: creates the SDK once at boot from oZuvConfig,
// and turns each callback call into a task that completes, on a later frame, with the SDK's
// result record. Failures arrive in the record (its Error, or the dialog's Error status); a call
// before Initialize completes with such an error too.
class ZuvSdk {
 public:
  using Sdk = Zuv::Games::Store::ZuvGamesStoreSdk;
  // Receives the SDK object and a completion taking the success flag (the side menu's Init).
  using SideMenuInit = std::function<void(Sdk&, std::function<void(bool)>)>;

  // Once: creates the SDK object and starts its initialisation; later calls do nothing.
  static void Initialize();
  static Zuv::Games::Store::ZuvGamesStoreSdkSettings GetSettings();

  // The current player's platform profile (Response.Items[0].NickName).
  static engine::Task<Zuv::Games::Store::OsapiPeopleResult> GetPeople();
  // A request to url signed by the platform; postData goes in its enumeration order.
  static engine::Task<Zuv::Games::Store::OsapiMakeRequestResult> MakeRequest(
      std::string url, tsl::ordered_map<std::string, std::string> postData);
  // A new platform payment of one item.
  static engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(std::string callbackUrl,
                                                                            Zuv::Games::Store::PaymentItem item);
  // The player's answer in the platform's payment dialog.
  static engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      Zuv::Games::Store::OsapiPaymentResult paymentResult);

  // The SDK object; null before Initialize.
  static Sdk* GetSdk();
  // Set by the side menu; without one the successful initialisation only logs that none is there.
  static void SetSideMenuInit(SideMenuInit init);
};
