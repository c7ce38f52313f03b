/*
 * Copies the payload of lottery answers into the ResponseData holder of the service that sent the
 * request. Each CreateResponseData runs the base step first, then asks AnswerOf for its own 200
 * record and leaves the holder's lottery fields alone when there is none. The list, the history
 * and the stamp cards accept an answer without data, while the rates and the draws throw. The
 * three draws share TakeDraw and differ only in the record type they name. The factory methods at
 * the end make a new service on each call.
 */
#include "server/access/services/GachaRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// The three draws answer with the same fields and fill their holder alike.
template <class Record>
void TakeDraw(ServerData::DrawGachaResponseData& holder, const pav::api::IResponsePva* response) {
  // Null means the answer is not this draw's 200 record, for instance an error status. That is no
  // failure here: the holder simply gets no prizes.
  const auto* answer = AnswerOf<Record>(response);
  if (answer == nullptr) return;
  const auto& data = Required(answer->data, "data of the draw");
  // Only the main prizes are checked for presence. The two extra lists go to AddRewards as they
  // came, so a draw without extras is accepted, while {"extra_prizes":[]} alone throws.
  if (!data.main_prizes) throw std::runtime_error("the draw answer has no main_prizes");
  holder.AddRewards(data.main_prizes, data.extra_prizes, data.rnd_extra_prizes);
}

// The rarity key: the last part of the rid after its last ".", the whole rid without one.
std::string RarityKey(const std::string& rid) {
  // Searching from the end matters for a rid with several dots: "a.b.ssr" gives "ssr", as does
  // "rarity.ssr", and "plain" stays "plain". A rid that ends in a dot gives an empty key, since
  // substr may start at the very end.
  const auto dot = rid.rfind('.');
  return dot == std::string::npos ? rid : rid.substr(dot + 1);
}

}  // namespace

void GetGachaListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetGachaListResponse200>(response);
  // Missing data is treated like another status: gachaIds keeps its unset state, which callers can
  // tell apart from a received list.
  if (answer == nullptr || !answer->data) return;
  ResponseData->gachaIds = answer->data->gacha_ids;
}

void GetGachaProbabilitiesRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetGachaProbabilitiesResponse200>(response);
  if (answer == nullptr) return;
  const auto& data = Required(answer->data, "data of the lottery rates");
  // Both maps are built as locals so that a throw in either loop leaves the holder's rates
  // untouched.
  std::map<std::int32_t, std::string> probabilities;
  for (const auto& prize : data.prizes) {
    // emplace does not overwrite, it returns false when the number is taken. Prize 1 at "1%"
    // followed by prize 1 at "2%" therefore throws instead of quietly keeping the first rate.
    if (!probabilities.emplace(prize.no, prize.p).second) {
      throw std::runtime_error("the lottery rates list prize " + std::to_string(prize.no) + " twice");
    }
  }
  std::map<std::string, std::string> rarities;
  for (const auto& rarity : data.rarities) {
    // The check works on the shortened key, so "rarity.sr" and "other.sr" collide although their
    // rids differ.
    if (!rarities.emplace(RarityKey(rarity.rid), rarity.p).second) {
      throw std::runtime_error("the lottery rates list rarity " + RarityKey(rarity.rid) + " twice");
    }
  }
  // Reached only when both lists had unique keys, so the two maps change together.
  ResponseData->probabilities = std::move(probabilities);
  ResponseData->rarityProbabilities = std::move(rarities);
}

void DrawGachaRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeDraw<pav::api::DrawGachaResponse200>(*ResponseData, response);
}

void FinishPaymentGachaRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  // The record named here must be the one that answers the payment request, as AnswerOf picks the
  // answer by that type.
  TakeDraw<pav::api::DrawGachaByPaymentResponse200>(*ResponseData, response);
}

void OpenLootBoxRequestServices::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeDraw<pav::api::OpenLootBoxResponse200>(*ResponseData, response);
}

void GetGachaHistoryRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetGachaHistoryResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The setter is used rather than a plain assignment; an empty history ends up as an unset list
  // in the holder.
  ResponseData->SetGachaResultRecodes(answer->data->history);
}

void GetGachaStampRecordListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetGachaStampRecordListResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Unlike the history, an empty list of stamp cards is kept as a set but empty list.
  ResponseData->records = answer->data->gacha_stamp_records;
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<GetGachaListRequestService>> ServerRequestServiceFactory::CreateGetGachaListRequestService()
    const {
  // A new service for each call, so no two callers share one holder through the factory.
  return std::make_shared<GetGachaListRequestService>();
}
std::shared_ptr<ServiceFace<GetGachaStampRecordListRequestService>>
ServerRequestServiceFactory::CreateGetGachaStampRecordListRequestService() const {
  return std::make_shared<GetGachaStampRecordListRequestService>();
}
std::shared_ptr<ServiceFace<GetGachaProbabilitiesRequestService>>
ServerRequestServiceFactory::CreateGetGachaProbabilitiesRequestService() const {
  return std::make_shared<GetGachaProbabilitiesRequestService>();
}
std::shared_ptr<ServiceFace<DrawGachaRequestService>> ServerRequestServiceFactory::CreateDrawGachaRequestService() const {
  return std::make_shared<DrawGachaRequestService>();
}
std::shared_ptr<ServiceFace<GetGachaHistoryRequestService>>
ServerRequestServiceFactory::CreateGetGachaHistoryRequestService() const {
  return std::make_shared<GetGachaHistoryRequestService>();
}
// The method name is singular while the class it makes ends in "Services".
std::shared_ptr<ServiceFace<OpenLootBoxRequestServices>> ServerRequestServiceFactory::CreateOpenLootBoxRequestService()
    const {
  return std::make_shared<OpenLootBoxRequestServices>();
}
// Its holder type is the one DrawGachaRequestService uses, but the request type differs, so the
// two services cannot stand in for each other.
std::shared_ptr<ServiceFace<FinishPaymentGachaRequestService>>
ServerRequestServiceFactory::CreateFinishPaymentGachaRequestService() const {
  return std::make_shared<FinishPaymentGachaRequestService>();
}
