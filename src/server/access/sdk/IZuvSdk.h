#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/tasks/Task.h"
#include "server/access/sdk/OsapiParameter.h"
#include "server/access/sdk/OsapiResult.h"

// What the platform SDK's make-request call answers: an error, or the relayed HTTP answer.
struct ZuvSdkMakeRequestResult {
  struct ErrorInfo {
    std::string Message;
  };
  struct ResponseInfo {
    std::int32_t Rc = 0;
    std::string Body;
    std::map<std::string, std::string> Headers;
  };
  std::optional<ErrorInfo> Error;
  std::int32_t HttpStatus = 0;
  std::optional<ResponseInfo> Response;
};

using ZuvPostData = tsl::ordered_map<std::string, std::string>;

// The platform SDK as the request services reach it, found through the service locator.
class IZuvSdk {
 public:
  virtual ~IZuvSdk() = default;
  // Creates the SDK on the first call; later calls do nothing.
  virtual void Initialize() = 0;
  // Sends the post data, in order, to url through the SDK's signed make-request.
  virtual engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) = 0;
  // The player's own platform profile. An SDK that lacks a call answers with an Error.
  virtual engine::Task<Zuv::Games::Store::OsapiPeopleResult> GetPeople();
  // Issues a point payment of one item, the platform calling back to callbackUrl.
  virtual engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(const std::string& callbackUrl,
                                                                             const Zuv::Games::Store::PaymentItem& item);
  // The platform's purchase dialog of an issued payment.
  virtual engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      const Zuv::Games::Store::OsapiPaymentResult& payment);

  static constexpr const char* kServiceName = "platform store SDK";
};

// The bound SDK for a request service; raises (so the request fails as an SDK error would) when
// none is bound.
std::shared_ptr<IZuvSdk> RequireZuvSdk();
