/*
 * Turns purchase calls of the access manager into routines that a purchase flow can wait on. Each
 * routine of the bound form wraps its call in a send function, queues it with the caller's answer
 * object and a label, and yields the queued routine, so it ends after the request has ended. The
 * caller therefore reads the answer only once the routine is over. The answer is shared between
 * caller and queue and starts out as not ok.
 */
#include "shop/purchasing/StorePurchasingServer.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/QueuedRequest.h"
#include "server/access/ServerAccessManager.h"

namespace {

using Base = ServerData::ResponseDataBase;
using Gp = ServerData::ConfirmPaymentByGooglePlayReceiptResponse;
using As = ServerData::ConfirmPaymentByAppStoreReceiptResponse;

// Used when nothing is bound. The routines end at once and leave the answer object untouched, so
// the caller finds its starting values: ok is false, and a kept payment reads as Failed and not as
// NoPaidPayment.
class NoStorePurchasingServer : public IStorePurchasingServer {
 public:
  engine::Routine BeginPayment(std::string, Answer<Base>) override { co_return; }
  engine::Routine CancelPayment(std::string, Answer<Base>) override { co_return; }
  engine::Routine ConfirmPaymentByGooglePlay(std::string, std::string, std::string, Answer<Gp>) override { co_return; }
  engine::Routine ConfirmPaymentByAppStore(std::string, std::string, Answer<As>) override { co_return; }
  engine::Routine FinishPayment(std::string, Answer<Base>) override { co_return; }
  engine::Routine FinishKeptPayment(std::string, std::shared_ptr<KeptPaymentAnswer>) override { co_return; }
};

template <class T>
using Send = queued_request::Send<T>;

template <class T>
engine::Routine Queue(Send<T> send, IStorePurchasingServer::Answer<T> answer, std::string who) {
  return queued_request::Queue<T>(std::move(send), std::move(answer), std::move(who));
}

}  // namespace

// The lookup is repeated on each call, so a later binding takes effect with the next request. The
// returned reference owns nothing; the bound object has to outlive its use.
IStorePurchasingServer& StorePurchasingServices::Server() {
  if (auto bound = ServiceLocator::Find<IStorePurchasingServer>()) return *bound;
  static NoStorePurchasingServer none;
  return none;
}

engine::Routine StorePurchasingServerRequests::BeginPayment(std::string skuId, Answer<Base> answer) {
  // The id is captured by value, so the send function carries its own copy for whenever the queue
  // calls it.
  Send<Base> send = [skuId](ServerAccessManager& m, auto ok, auto err) {
    return m.BeginPayment(skuId, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "store purchasing: the payment start");
  co_yield std::move(queued);
}

engine::Routine StorePurchasingServerRequests::CancelPayment(std::string skuId, Answer<Base> answer) {
  Send<Base> send = [skuId](ServerAccessManager& m, auto ok, auto err) {
    return m.CancelPayment(skuId, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "store purchasing: the payment cancel");
  co_yield std::move(queued);
}

engine::Routine StorePurchasingServerRequests::ConfirmPaymentByGooglePlay(std::string receipt, std::string signature,
                                                                          std::string skuId, Answer<Gp> answer) {
  Send<Gp> send = [receipt, signature, skuId](ServerAccessManager& m, auto ok, auto err) {
    return m.ConfirmPaymentByGooglePlay(receipt, signature, skuId, false, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "store purchasing: the receipt confirmation");
  co_yield std::move(queued);
}

engine::Routine StorePurchasingServerRequests::ConfirmPaymentByAppStore(std::string receipt, std::string skuId,
                                                                        Answer<As> answer) {
  Send<As> send = [receipt, skuId](ServerAccessManager& m, auto ok, auto err) {
    return m.ConfirmPaymentByAppStore(receipt, skuId, false, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "store purchasing: the receipt confirmation");
  co_yield std::move(queued);
}

engine::Routine StorePurchasingServerRequests::FinishPayment(std::string paymentId, Answer<Base> answer) {
  Send<Base> send = [paymentId](ServerAccessManager& m, auto ok, auto err) {
    return m.FinishPayment(paymentId, false, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "store purchasing: the grant");
  co_yield std::move(queued);
}

engine::Routine StorePurchasingServerRequests::FinishKeptPayment(std::string paymentId,
                                                                 std::shared_ptr<KeptPaymentAnswer> answer) {
  // Set by the callback that FinishKeptPayment takes between success and error. It is shared
  // because the callback and this routine both need it.
  auto notPaid = std::make_shared<bool>(false);
  Send<Base> send = [paymentId, notPaid](ServerAccessManager& m, auto ok, auto err) {
    return m.FinishKeptPayment(
        paymentId, std::move(ok), [notPaid] { *notPaid = true; }, std::move(err));
  };
  auto granted = std::make_shared<StorePurchasingAnswer<Base>>();
  engine::Routine queued = Queue(std::move(send), granted, "store purchasing: the grant of a kept payment");
  co_yield std::move(queued);
  using Outcome = KeptPaymentAnswer::Outcome;
  // Success is looked at first, then the not-paid flag; anything else stays Failed. A reply that
  // the id has no paid payment leaves ok false and notPaid true, which gives NoPaidPayment. The
  // outcome is written only here, after the request has ended.
  answer->outcome = granted->ok ? Outcome::Granted : *notPaid ? Outcome::NoPaidPayment : Outcome::Failed;
}
