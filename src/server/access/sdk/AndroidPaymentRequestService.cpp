/*
 * Runs a points purchase as a chain in which each step needs the one before: publishing yields the
 * payment id, the id goes into the post data for the game server, and the published result opens
 * the dialog. An exception in either of the first two steps ends the request before the dialog can
 * open. Once the dialog has answered, its status is translated into the response, whatever it is.
 */
#include "server/access/sdk/AndroidPaymentRequestService.h"

namespace store = Zuv::Games::Store;

Zuv::Games::Store::PaymentItem AndroidPaymentRequestService::CreatePaymentItem() const {
  const auto request = Request();
  store::PaymentItem item;
  if (request == nullptr) return item;
  item.ItemId = request->sku_id;
  item.ItemName = request->name;
  item.Description = request->desc;
  item.UnitPrice = request->price;
  item.Quantity = request->quantity;
  item.ImageUrl = request->image_url;
  return item;
}

// The payment id is read from the request at the time of the call, so this gives the issued id
// only after DoRequest has stored it there.
ZuvPostData AndroidPaymentRequestService::GetPostParameter() {
  const auto request = Request();
  if (request == nullptr) return {};
  return ZuvPostData{{"payment_id", request->payment_id},
                     {"sku_id", request->sku_id},
                     {"price", std::to_string(request->price)},
                     {"quantity", std::to_string(request->quantity)},
                     {"name", request->name}};
}

engine::Task<store::OsapiPaymentResult> AndroidPaymentRequestService::PublishPayment(store::PaymentItem item) {
  const std::string callbackUrl = MakeUrl(std::nullopt);
  auto published = RequireZuvSdk()->PublishPayment(callbackUrl, item);
  // The service's token ends the wait; a result that came anyway is not used.
  std::function<bool()> arrived = [state = published] { return state.IsCompleted(); };
  co_await engine::WaitUntilAsync(arrived, CancellationToken);
  // The task is already complete here, so this only takes out its result.
  const store::OsapiPaymentResult result = co_await published;
  if (result.Error) {
    engine::Debug::LogError("Failed to publish paymentId.");
    throw std::runtime_error(result.Error->Message);
  }
  co_return result;
}

engine::Task<void> AndroidPaymentRequestService::SendPaymentInfo() {
  const std::string url = MakeUrl(std::string(ProcedurePath));
  const ZuvSdkMakeRequestResult result = co_await RequireZuvSdk()->MakeRequest(url, GetPostParameter());
  if (result.Error) {
    engine::Debug::LogError("Failed to payment procedure.");
    throw std::runtime_error(result.Error->Message);
  }
  // A procedure the game server refused must not lead the player on to pay for it.
  const int rc = result.Response ? result.Response->Rc : 0;
  if (rc < 200 || rc > 299) {
    engine::Debug::LogError("Failed to payment procedure.");
    throw std::runtime_error("the game server refused the payment procedure (HTTP " + std::to_string(rc) + ")");
  }
}

engine::Task<void> AndroidPaymentRequestService::DoRequest() {
  const store::OsapiPaymentResult result = co_await PublishPayment(CreatePaymentItem());
  // Has to come before SendPaymentInfo, whose post data takes the id from the request.
  Request()->payment_id = result.Response.PaymentId;
  // Kept before anything else is done or said of it.
  if (m_onPublished) m_onPublished(result.Response.PaymentId);
  engine::Debug::Log("Published PaymentID: " + result.Response.PaymentId);
  co_await SendPaymentInfo();
  const store::OpenTransactionDialogData dialog = co_await RequireZuvSdk()->OpenTransactionDialog(result);
  auto status = ServerData::PaymentResultStatus::None;
  switch (dialog.Status) {
    case store::OpenTransactionDialogResult::Success:
      status = ServerData::PaymentResultStatus::Succeeded;
      engine::Debug::Log("購入に成功しました。");
      break;
    case store::OpenTransactionDialogResult::Cancel:
      status = ServerData::PaymentResultStatus::Canceled;
      engine::Debug::Log("購入がキャンセルされました。");
      break;
    case store::OpenTransactionDialogResult::Error:
      status = ServerData::PaymentResultStatus::Failed;
      engine::Debug::Log("購入に失敗しました。");
      break;
    // A status outside the three cases leaves None and still produces a normal response.
    default: break;
  }
  ResponseData = std::make_shared<ServerData::PaymentResponse>();
  ResponseData->paymentId = dialog.PaymentId;
  ResponseData->paymentResultStatus = status;
  ResponseData->paymentResultMessage = "";
  engine::Debug::Log("Finish Payment Request.");
}
