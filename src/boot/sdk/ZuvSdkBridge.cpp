#include "boot/sdk/ZuvSdkBridge.h"

#include "boot/sdk/ZuvSdk.h"

void ZuvSdkBridge::Initialize() { ZuvSdk::Initialize(); }

engine::Task<ZuvSdkMakeRequestResult> ZuvSdkBridge::MakeRequest(const std::string& url, const ZuvPostData& postData) {
  const Zuv::Games::Store::OsapiMakeRequestResult sdk = co_await ZuvSdk::MakeRequest(url, postData);
  ZuvSdkMakeRequestResult result;
  result.HttpStatus = sdk.HttpStatus;
  if (sdk.Error) {
    result.Error = ZuvSdkMakeRequestResult::ErrorInfo{sdk.Error->Message};
    co_return result;
  }
  result.Response = ZuvSdkMakeRequestResult::ResponseInfo{sdk.Response.Rc, sdk.Response.Body, sdk.Response.Headers};
  co_return result;
}

engine::Task<Zuv::Games::Store::OsapiPeopleResult> ZuvSdkBridge::GetPeople() { return ZuvSdk::GetPeople(); }

engine::Task<Zuv::Games::Store::OsapiPaymentResult> ZuvSdkBridge::PublishPayment(
    const std::string& callbackUrl, const Zuv::Games::Store::PaymentItem& item) {
  return ZuvSdk::PublishPayment(callbackUrl, item);
}

engine::Task<Zuv::Games::Store::OpenTransactionDialogData> ZuvSdkBridge::OpenTransactionDialog(
    const Zuv::Games::Store::OsapiPaymentResult& payment) {
  return ZuvSdk::OpenTransactionDialog(payment);
}
