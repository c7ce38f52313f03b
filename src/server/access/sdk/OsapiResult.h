#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/access/sdk/ZuvGamesStoreSdkSettings.h"

namespace Zuv::Games::Store {

struct StackTraceElement {
  std::string Class;
  std::string File;
  std::string Method;
  int Line = 0;
};

// A failure reported by the SDK or the Android side.
struct Error {
  std::string Message;
  std::string Class;
  std::vector<StackTraceElement> StackTraces;
  std::shared_ptr<Error> Cause;
};

// The result records the SDK builds from the Android side's answers.
struct OsapiResult {
  std::map<std::string, std::vector<std::string>> ResponseHeaders;
  std::string RawBody;
  int HttpStatus = 0;
  std::optional<Store::Error> Error;
};

struct PeopleItem {
  std::string NickName;
};
struct PeopleResult {
  std::vector<PeopleItem> Items;
};
struct OsapiPeopleResult : OsapiResult {
  PeopleResult Response;
};

struct MakeRequestResult {
  int Rc = 0;  // the game server's HTTP status
  std::string Body;
  std::map<std::string, std::string> Headers;
};
struct OsapiMakeRequestResult : OsapiResult {
  MakeRequestResult Response;
};

struct PaymentResult {
  std::string PaymentId;
  int Status = 0;
  std::string TransactionUrl;
  std::string OrderedTime;
};
struct OsapiPaymentResult : OsapiResult {
  PaymentResult Response;
  Store::Callback callback;
  int RequestCode = 0;
};

enum class OpenTransactionDialogResult : int { None = 0, Success = 1, Cancel = 2, Error = 3 };
struct OpenTransactionDialogData {
  OpenTransactionDialogResult Status = OpenTransactionDialogResult::None;
  std::string PaymentId;
  std::optional<Store::Error> Error;
};

enum class InitializeResult : int { None = 0, Success = 1, Error = 2, IsAlreadyInitialized = 3 };
struct InitializeData {
  InitializeResult Status = InitializeResult::None;
  std::optional<Store::Error> Error;
};

// The immediate answer to an SDK command.
struct SdkResult {
  bool IsAlreadyInitialized = false;
  bool IsInitializeStarted = false;
  bool IsStartedPaymentView = false;
  bool IsSuccess = false;
  std::optional<Store::Error> Error;
};

// The side menu's destinations.
enum class Menu : int {
  ZuvGamesStore = 0,
  PointCharge = 1,
  Settings = 2,
  MyGame = 3,
  Community = 4,
  Terms = 5,
  Inquiry = 6,
  Annonucement = 7,
  ZuvAccountPage = 8,
  ApplicationUpdate = 9,
};

// The text the SDK sends for a destination ("ZUV_GAMES_STORE" ...); empty for an unknown value.
class MenuExpand {
 public:
  static std::string ToCommandText(Menu menu);
};

}  // namespace Zuv::Games::Store
