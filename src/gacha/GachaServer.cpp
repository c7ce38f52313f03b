#include "gacha/GachaServer.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/QueuedRequest.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Every routine here ends at once and leaves the answer as the caller made it, with ok false and
// data null. Callers therefore take the same branch as for a failed request.
class NoGachaServer : public IGachaServer {
 public:
  engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData>) override { co_return; }
  engine::Routine DrawGacha(std::string, int, Answer<ServerData::DrawGachaResponseData>) override { co_return; }
  engine::Routine FinishPaymentGacha(std::string, Answer<ServerData::DrawGachaResponseData>) override { co_return; }
  engine::Routine StartPayment(GachaPaymentOrder, Answer<ServerData::PaymentResponse>) override { co_return; }
  engine::Routine GetGachaProbabilities(std::string, bool, Answer<ServerData::GetGachaProbabilitiesResponseData>) override {
    co_return;
  }
  engine::Routine GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData>) override { co_return; }
};

template <class T>
using Send = queued_request::Send<T>;

// T is deduced from both arguments, and deduction cannot see through a bare lambda. That is why
// each request first stores its lambda in a typed Send variable.
template <class T>
engine::Routine Queue(Send<T> send, IGachaServer::Answer<T> answer, std::string who) {
  return queued_request::Queue<T>(std::move(send), std::move(answer), std::move(who));
}

}  // namespace

IGachaServer& GachaServices::Server() {
  if (auto bound = ServiceLocator::Find<IGachaServer>()) return *bound;
  // One stateless instance serves all callers, and being static it outlives the reference returned
  // here.
  static NoGachaServer none;
  return none;
}

engine::Routine GachaServerRequests::GetGachaList(Answer<ServerData::GetGachaListResponseData> answer) {
  Send<ServerData::GetGachaListResponseData> send = [](ServerAccessManager& m, auto ok, auto err) {
    return m.GetGachaList(std::move(ok), std::move(err));
  };
  // The answer is copied, not moved, but the copy is a shared pointer: the queue and the caller
  // look at the same record, which is how the result gets back.
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the gacha list");
  co_yield std::move(queued);
}

engine::Routine GachaServerRequests::DrawGacha(std::string gachaId, int count,
                                               Answer<ServerData::DrawGachaResponseData> answer) {
  // The id and count are captured by value because the callable may run after the caller's own
  // strings are gone. The two callbacks are moved on, as each send uses them once.
  Send<ServerData::DrawGachaResponseData> send = [gachaId, count](ServerAccessManager& m, auto ok, auto err) {
    return m.DrawGacha(gachaId, count, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the draw");
  co_yield std::move(queued);
}

engine::Routine GachaServerRequests::FinishPaymentGacha(std::string paymentId,
                                                        Answer<ServerData::DrawGachaResponseData> answer) {
  Send<ServerData::DrawGachaResponseData> send = [paymentId](ServerAccessManager& m, auto ok, auto err) {
    return m.FinishPaymentGacha(paymentId, std::move(ok), std::move(err), false);
  };
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the paid draw");
  co_yield std::move(queued);
}

engine::Routine GachaServerRequests::StartPayment(GachaPaymentOrder order, Answer<ServerData::PaymentResponse> answer) {
  // The whole order is captured as a copy, so later changes by the caller do not reach the payment
  // being sent.
  Send<ServerData::PaymentResponse> send = [order](ServerAccessManager& m, auto ok, auto err) {
    return m.StartPayment(order.skuId, order.name, order.description, order.price, order.quantity, order.imageUrl,
                          std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the platform payment");
  co_yield std::move(queued);
}

engine::Routine GachaServerRequests::GetGachaProbabilities(std::string gachaId, bool useAlternativeTable,
                                                           Answer<ServerData::GetGachaProbabilitiesResponseData> answer) {
  Send<ServerData::GetGachaProbabilitiesResponseData> send = [gachaId, useAlternativeTable](ServerAccessManager& m, auto ok,
                                                                                            auto err) {
    return m.GetGachaProbabilities(gachaId, useAlternativeTable, std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the rates");
  co_yield std::move(queued);
}

engine::Routine GachaServerRequests::GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData> answer) {
  Send<ServerData::GetGachaHistoryResponseData> send = [](ServerAccessManager& m, auto ok, auto err) {
    return m.GetGachaHistory(std::move(ok), std::move(err));
  };
  engine::Routine queued = Queue(std::move(send), answer, "gacha: the draw history");
  co_yield std::move(queued);
}
