/*
 * Turns the parsed answers of the event endpoints into the holders that callers read, and hands
 * out the services through the factory. Each CreateResponseData runs the base version first, then
 * asks AnswerOf for its own 200 type and returns early when that is null or has no data, so the
 * holder keeps what it had. Past that point a service either writes into the existing ResponseData
 * or builds a new holder and swaps it in at the end. The bingo services also insist on certain
 * parts through Required, which throws when the part is absent.
 */
#include "server/access/services/EventRequestServices.h"

#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/cServerUtl.h"
#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// Lines of an unknown type are logged and left out by the line reading.
std::vector<ServerData::BingoLineInfo> LinesOf(const std::optional<std::vector<pav::api::CompleteLine>>& lines) {
  // An absent list throws in Required, but an empty one passes and gives an empty result, so
  // callers can tell "no lines completed" from a broken answer. Because unknown types drop out,
  // the result can be shorter than the answer's list: a Row and a Diagonal line give one entry,
  // the Row. Positions here therefore need not match positions in the answer.
  std::vector<ServerData::BingoLineInfo> infos;
  for (const auto& line : Required(lines, "complete lines of the bingo answer")) {
    if (auto info = ServerData::BingoLineInfo::From(line)) infos.push_back(*info);
  }
  return infos;
}

// The updated card is mandatory wherever this is called, so an answer without it throws instead of
// leaving the screen with an outdated card.
ServerData::BingoInfo UpdatedCardOf(const std::optional<pav::api::BingoRecord>& record) {
  return ServerData::BingoInfo(Required(record, "updated card of the bingo answer"));
}

// Shared by the draw and the opening, whose data and holders use the same member names; a template
// lets both pass without a common base type. The opened index or indexes differ between the two,
// so the callers set those themselves. Members are written one after another, so when
// complete_lines or updated_record is absent the exception leaves the holder partly filled.
template <class Holder, class Data>
void TakeBingoDraw(Holder& holder, const Data& data) {
  holder.is_new_index = data.is_new_index;
  holder.complete_lines = LinesOf(data.complete_lines);
  holder.is_complete_bingo = data.is_complete_bingo;
  holder.update_record = UpdatedCardOf(data.updated_record);
}

}  // namespace

void GetBingoRecordRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetBingoRecordAllResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The cards are gathered in a local list and moved into the holder at the end, so an exception
  // on the way leaves records as it was. An empty bingo_records gives a list that is set but
  // empty.
  std::vector<ServerData::BingoInfo> cards;
  for (const auto& record : Required(answer->data->bingo_records, "bingo cards")) cards.emplace_back(record);
  ResponseData->records = std::move(cards);
}

void LotteryBingoRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::LotteryBingoResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The single open_index of a draw is not read: the draws are open_indexes.
  ResponseData->open_indexes = answer->data->open_indexes;
  TakeBingoDraw(*ResponseData, *answer->data);
}

void OpenBingoNumberRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::OpenBingoResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // An opening concerns one number, so this holder takes the single open_index, unlike the lottery
  // draw.
  ResponseData->open_index = answer->data->open_index;
  TakeBingoDraw(*ResponseData, *answer->data);
}

void ReceiveLineRewardRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ReceiveLineRewardResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The card is the one part taken from this answer, and it must be present.
  ResponseData->update_record = UpdatedCardOf(answer->data->updated_record);
}

void ReceiveCompleteRewardRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  // The complete reward has its own answer type although it fills the same kind of holder as the
  // line reward. Asking for the wrong type here would make the method return early with the card
  // unset.
  const auto* answer = AnswerOf<pav::api::ReceiveCompleteRewardResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->update_record = UpdatedCardOf(answer->data->updated_record);
}

// The next five answer with a new holder, so the success action receives that one.

void ListBonusPassProgressionsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ListBonusPassProgressionsResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The new holder replaces the old one as the last step. Code that kept a pointer to the earlier
  // holder does not see these progressions and has to fetch ResponseData again after the answer.
  auto holder = std::make_shared<ServerData::ListBonusPassProgressionsResponseData>();
  holder->progressions = answer->data->progressions;
  ResponseData = std::move(holder);
}

void ReceiveBonusPassTierRewardRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ReceiveBonusPassTierRewardResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  auto holder = std::make_shared<ServerData::ReceiveBonusPassTierRewardResponseData>();
  holder->pass_id = answer->data->pass_id;
  holder->received_list = answer->data->received_list;
  // Flattens the rewards of the received tiers into one list, in tier order, with each reward
  // followed by those derived from it. Tier 1 giving item.a x1 with derived item.a2 x2, then tier
  // 2 giving item.b x3 with derived item.b2 x4, yields a, a2, b, b2. The nested form stays
  // available in received_list.
  for (const auto& tier : answer->data->received_list)
    cServerUtl::AddDeliverResultsTo(holder->receivedItemList, tier.rewards);
  ResponseData = std::move(holder);
}

void GetVotesCampaignRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetVotesCampaignResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  auto holder = std::make_shared<ServerData::GetVotesCampaignResponseData>();
  // The holder calls this campaign_info where the answer calls it campaign; the player's record
  // keeps its name.
  holder->campaign_info = answer->data->campaign;
  holder->record = answer->data->record;
  ResponseData = std::move(holder);
}

void PostVoteRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::PostVoteResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // A fresh holder starts with deliver_result_list unset, so skipping the assignment below is
  // enough to report that nothing was delivered.
  auto holder = std::make_shared<ServerData::PostVoteResponseData>();
  holder->record = answer->data->record;
  // The answer's record cannot tell an absent reward list from an empty one; both mean none.
  if (!answer->data->rewards.empty()) holder->deliver_result_list = answer->data->rewards;
  ResponseData = std::move(holder);
}

void GetVoteRankingRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetVoteRankingResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  auto holder = std::make_shared<ServerData::GetVoteRankingResponseData>();
  holder->ranking_rev = answer->data->ranking_rev;
  // The answer's ranks become record_list, in the order the answer gave them.
  holder->record_list = answer->data->ranks;
  ResponseData = std::move(holder);
}

void SubdueRaidRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ConfirmSubdueRaidProgressResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The three progress values and their reward lists are copied side by side into the existing
  // holder; self, best and everyone have to stay paired when a member is added.
  const auto& data = *answer->data;
  ResponseData->progress_of_self = data.progress_of_self;
  ResponseData->progress_of_best = data.progress_of_best;
  ResponseData->progress_of_everyone = data.progress_of_everyone;
  ResponseData->rewards_of_self = data.rewards_of_self;
  ResponseData->rewards_of_best = data.rewards_of_best;
  ResponseData->rewards_of_everyone = data.rewards_of_everyone;
}

void ConfirmSealedCharaRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ConfirmSealedCharaResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The points gained and the event record are copied as separate values; nothing is added up
  // here.
  ResponseData->income_pt = answer->data->income_pt;
  ResponseData->event_record = answer->data->event_record;
}

void ModifySealedCharaRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ModifySealedCharaResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->event_record = answer->data->event_record;
}

void ConfirmGrowCharaRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ConfirmGrowCharaResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Just these two lists are taken over. A sum_star_count in the answer does not reach the holder.
  ResponseData->achievedList = answer->data->achieved_list;
  ResponseData->alternativeList = answer->data->alternative_list;
}

// ---- factory hand-outs of this group
std::shared_ptr<ServiceFace<::GetBingoRecordRequestService>>
ServerRequestServiceFactory::CreateGetBingoRecordRequestService() const {
  // Each factory call makes a new service, so two requests of the same kind do not share a holder.
  return std::make_shared<::GetBingoRecordRequestService>();
}
std::shared_ptr<ServiceFace<::LotteryBingoRequestService>> ServerRequestServiceFactory::CreateLotteryBingoRequestService()
    const {
  return std::make_shared<::LotteryBingoRequestService>();
}
std::shared_ptr<ServiceFace<::OpenBingoNumberRequestService>>
ServerRequestServiceFactory::CreateOpenBingoNumberRequestService() const {
  return std::make_shared<::OpenBingoNumberRequestService>();
}
std::shared_ptr<ServiceFace<::ReceiveLineRewardRequestService>>
ServerRequestServiceFactory::CreateReceiveLineRewardRequestService() const {
  return std::make_shared<::ReceiveLineRewardRequestService>();
}
std::shared_ptr<ServiceFace<::ReceiveCompleteRewardRequestService>>
ServerRequestServiceFactory::CreateReceiveCompleteRewardRequestService() const {
  return std::make_shared<::ReceiveCompleteRewardRequestService>();
}
std::shared_ptr<ServiceFace<::ListBonusPassProgressionsRequestService>>
ServerRequestServiceFactory::CreateListBonusPassProgressionsRequestService() const {
  return std::make_shared<::ListBonusPassProgressionsRequestService>();
}
std::shared_ptr<ServiceFace<::CheckoffBonusPassProgressionRequestService>>
ServerRequestServiceFactory::CreateCheckoffBonusPassProgressionRequestService() const {
  // This service has no CreateResponseData of its own, so its answer is handled by the base
  // version alone.
  return std::make_shared<::CheckoffBonusPassProgressionRequestService>();
}
std::shared_ptr<ServiceFace<::ReceiveBonusPassTierRewardRequestService>>
ServerRequestServiceFactory::CreateReceiveBonusPassTierRewardRequestService() const {
  return std::make_shared<::ReceiveBonusPassTierRewardRequestService>();
}
std::shared_ptr<ServiceFace<::GetVotesCampaignRequestService>> ServerRequestServiceFactory::GetVotesCampaignRequestService()
    const {
  // The leading :: is required here: inside this member the plain name would find the factory
  // method itself, not the service class. The same holds for the vote and ranking methods below.
  return std::make_shared<::GetVotesCampaignRequestService>();
}
std::shared_ptr<ServiceFace<::PostVoteRequestService>> ServerRequestServiceFactory::PostVoteRequestService() const {
  return std::make_shared<::PostVoteRequestService>();
}
std::shared_ptr<ServiceFace<::GetVoteRankingRequestService>> ServerRequestServiceFactory::GetVoteRankingRequestService()
    const {
  return std::make_shared<::GetVoteRankingRequestService>();
}
std::shared_ptr<ServiceFace<::SubdueRaidRequestService>>
ServerRequestServiceFactory::CreateConfirmSubdueRaidProgressRequestService() const {
  // The method is named after the endpoint while the class has a shorter name, so a search for one
  // does not find the other.
  return std::make_shared<::SubdueRaidRequestService>();
}
std::shared_ptr<ServiceFace<::ConfirmSealedCharaRequestService>>
ServerRequestServiceFactory::CreateConfirmSealedCharaRequestService() const {
  return std::make_shared<::ConfirmSealedCharaRequestService>();
}
std::shared_ptr<ServiceFace<::ModifySealedCharaRequestService>>
ServerRequestServiceFactory::CreateModifySealedCharaRequestService() const {
  return std::make_shared<::ModifySealedCharaRequestService>();
}
std::shared_ptr<ServiceFace<::ConfirmGrowCharaRequestService>>
ServerRequestServiceFactory::CreateConfirmGrowCharaRequestService() const {
  return std::make_shared<::ConfirmGrowCharaRequestService>();
}
