#include "shop/purchasing/StorePurchasingServer.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/ServerAccessManager.h"

namespace {

using Base = ServerData::ResponseDataBase;
using Gp = ServerData::ConfirmPaymentByGooglePlayReceiptResponse;
using As = ServerData::ConfirmPaymentByAppStoreReceiptResponse;

class NoStorePurchasingServer : public IStorePurchasingServer {
 public:
  engine::Routine BeginPayment(std::string, Answer<Base>) override { co_return; }
  engine::Routine CancelPayment(std::string, Answer<Base>) override { co_return; }
  engine::Routine ConfirmPaymentByGooglePlay(std::string, std::string, std::string, Answer<Gp>) override { co_return; }
  engine::Routine ConfirmPaymentByAppStore(std::string, std::string, Answer<As>) override { co_return; }
  engine::Routine FinishPayment(std::string, Answer<Base>) override { co_return; }
};

template <class T>
using Send = std::function<ServerAccessManager::Handle(ServerAccessManager&, std::function<void(std::shared_ptr<T>)>,
                                                       ServerAccessManager::ErrorCallback)>;

// Queues one request and waits until it ends: answered, failed, or dropped unsent.
template <class T>
engine::Routine Queue(Send<T> send, IStorePurchasingServer::Answer<T> answer, std::string who) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError(who + ": no server access manager; the request is not sent");
    co_return;
  }
  auto ended = std::make_shared<bool>(false);
  ServerAccessManager::Handle task = send(
      *access,
      [answer, ended](std::shared_ptr<T> data) {
        answer->ok = true;
        answer->data = std::move(data);
        *ended = true;
      },
      [ended](std::exception_ptr) { *ended = true; });
  if (!task.has_value()) co_return;
  while (!*ended && !task->IsCompleted()) co_yield nullptr;
}

}  // namespace

IStorePurchasingServer& StorePurchasingServices::Server() {
  if (auto bound = ServiceLocator::Find<IStorePurchasingServer>()) return *bound;
  static NoStorePurchasingServer none;
  return none;
}

engine::Routine StorePurchasingServerRequests::BeginPayment(std::string skuId, Answer<Base> answer) {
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
