/*
 * Supplies the answers of platform calls that an SDK does not override, and the lookup of the
 * bound SDK. The defaults return finished tasks that carry an Error, so a caller handles a missing
 * call like any failed one, without an exception or an endless wait.
 */
#include "server/access/sdk/IZuvSdk.h"

#include <stdexcept>

#include "foundation/core/ServiceLocator.h"

namespace {

Zuv::Games::Store::Error Unsupported(const char* call) {
  Zuv::Games::Store::Error error;
  error.Message = std::string("the platform SDK in use offers no ") + call;
  return error;
}

}  // namespace

engine::Task<Zuv::Games::Store::OsapiPeopleResult> IZuvSdk::GetPeople() {
  Zuv::Games::Store::OsapiPeopleResult result;
  result.Error = Unsupported("people query");
  return engine::Task<Zuv::Games::Store::OsapiPeopleResult>::FromResult(std::move(result));
}

engine::Task<Zuv::Games::Store::OsapiPaymentResult> IZuvSdk::PublishPayment(const std::string&,
                                                                            const Zuv::Games::Store::PaymentItem&) {
  Zuv::Games::Store::OsapiPaymentResult result;
  result.Error = Unsupported("payment");
  return engine::Task<Zuv::Games::Store::OsapiPaymentResult>::FromResult(std::move(result));
}

engine::Task<Zuv::Games::Store::OpenTransactionDialogData> IZuvSdk::OpenTransactionDialog(
    const Zuv::Games::Store::OsapiPaymentResult&) {
  Zuv::Games::Store::OpenTransactionDialogData result;
  // The dialog record has a status beside its error; left alone it would read None, so both are
  // set to tell of the failure.
  result.Status = Zuv::Games::Store::OpenTransactionDialogResult::Error;
  result.Error = Unsupported("transaction dialog");
  return engine::Task<Zuv::Games::Store::OpenTransactionDialogData>::FromResult(std::move(result));
}

// Raises instead of returning null, so callers can use the pointer without a check.
std::shared_ptr<IZuvSdk> RequireZuvSdk() {
  std::shared_ptr<IZuvSdk> sdk = ServiceLocator::Find<IZuvSdk>();
  if (sdk == nullptr) throw std::runtime_error("no platform store SDK is bound");
  return sdk;
}
