/*
 * Turns the server's answers about presents, missions and login bonuses into the records held in
 * each service's ResponseData. Every CreateResponseData override runs the base step first, then
 * picks its own typed answer and returns early when there is none, leaving its fields unset. The
 * present pages, history pages and login bonus sheets go through shared templates, because their
 * answer types differ while the fields read from them are the same. A list the answer cannot do
 * without is fetched through Required, which throws when it is absent; optional lists become empty
 * ones. The factory methods at the end create the services.
 */
#include "server/access/services/PresentRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "account/states/missions/MissionState.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "server/access/services/AnswerOf.h"
#include "server/records/client/GameTimeOf.h"
#include "server/records/player/InboxRecords.h"

#include <stdexcept>
#include <string>

using services_detail::AnswerOf;
using services_detail::DataOf;
using services_detail::Required;

namespace {

// Shared by the first and the following pages, whose answer types differ but both have items and
// sequence_token. The items are fetched before the holder is written, so a page without them
// throws and leaves items and token as they were.
template <class Page>
void TakePresents(ServerData::GetPresentsResponseData& holder, const Page& page) {
  const auto& items = Required(page.items, "items of the present page");
  std::vector<ServerData::PresentItem> presents;
  presents.reserve(items.size());
  for (const auto& item : items) presents.emplace_back(item);
  holder.items = std::move(presents);
  // Copied even when the page has no token, so a token from an earlier page cannot linger in the
  // holder.
  holder.seqToken = page.sequence_token;
}

// The history keeps only the entries of opened presents, dated by their opening.
template <class Page>
void TakeOpenedPresents(ServerData::GetPresentsResponseData& holder, const Page& page) {
  constexpr std::int32_t kOpened = 1;
  std::vector<ServerData::PresentItem> presents;
  for (const auto& entry : Required(page.items, "items of the present history page")) {
    // Entries of other log types are dropped while the token is still taken, so a history page can
    // come out empty and yet have a token. With log types 1 and 2 on a page, only the first entry
    // is kept; with 2 and 3, none is.
    if (entry.log_type == kOpened) presents.emplace_back(entry.item, entry.log_at);
  }
  holder.items = std::move(presents);
  holder.seqToken = page.sequence_token;
}

// The values are given by position: the box, then the number of the present, then the reason text.
// A change in the order of PlayerPresentReject's fields must be followed here.
ServerData::PlayerPresentReject RejectOf(const pav::api::MessageRejectedReason& reason) {
  return ServerData::PlayerPresentReject{reason.inbox, reason.no, reason.reason};
}

// A stamp past the last day of its sheet names a day the sheet does not have. A sheet this client
// does not know, or whose days are not loaded, cannot be checked here; its page reports it.
void CheckLoginBonusDays(const pav::api::LoginBonus& sheet) {
  const cLoginBonus* row = LoginBonusDataBase::Instance()->GetTableData(sheet.sheet_id);
  if (row == nullptr) return;
  // Made signed and 64 bits wide, so that the comparisons with the progress values do not mix
  // signed and unsigned numbers.
  const auto days = static_cast<std::int64_t>(LoginBonusDataBase::Instance()->GetCellData(row->table_id).dayData.size());
  if (days == 0) return;
  // Progress counts days from 1, so the last day itself passes: with 7 days loaded, 7 is accepted
  // and 8 throws. The earlier progress is held to the same limit.
  if (sheet.progress > days || sheet.prev_progress > days) {
    throw std::runtime_error("login bonus sheet " + std::to_string(sheet.sheet_id) + " at day " +
                             std::to_string(sheet.progress) + " (before " + std::to_string(sheet.prev_progress) +
                             ") past its " + std::to_string(days) + " days");
  }
}

// Serves both login bonus answers. One sheet past its days refuses the whole answer: the exception
// leaves before the list is returned, so the caller's holder gets no partial list. An empty sheets
// list is fine and gives an empty result.
template <class Sheets>
std::vector<ServerData::LoginBonusStatus> SheetsOf(const Sheets& data) {
  std::vector<ServerData::LoginBonusStatus> sheets;
  for (const auto& sheet : Required(data.sheets, "sheets of the login bonus")) {
    CheckLoginBonusDays(sheet);
    sheets.emplace_back(sheet);
  }
  return sheets;
}

}  // namespace

void GetPresentsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* page = DataOf<pav::api::GetInboxListSeqStartResponse200>(response, "present page")) {
    TakePresents(*ResponseData, *page);
  }
}

void GetPresentsByTokenRequesService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* page = DataOf<pav::api::GetInboxListSeqContinueResponse200>(response, "present page")) {
    TakePresents(*ResponseData, *page);
  }
}

void GetPresentHistoryRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* page = DataOf<pav::api::GetInboxArchiveListSeqStartResponse200>(response, "present history page")) {
    TakeOpenedPresents(*ResponseData, *page);
  }
}

void GetPresentHistoryByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* page = DataOf<pav::api::GetInboxArchiveListSeqContinueResponse200>(response, "present history page")) {
    TakeOpenedPresents(*ResponseData, *page);
  }
}

// Lists the one opened present in the same form as OpenPresentsRequestService does for several, so
// both results can be read alike. Once the answer has data, both lists are set, even if empty;
// without data neither is touched, which keeps "nothing opened" apart from "no result".
void OpenPresentRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::OpenInboxMessageResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  // A success with number 4 gives {4}; a reject alone gives an empty list here and one entry in
  // reasons.
  ResponseData->successIds = data.success ? std::vector<std::int32_t>{data.success->no} : std::vector<std::int32_t>{};
  std::vector<ServerData::PlayerPresentReject> reasons;
  if (data.rejected_reason) reasons.push_back(RejectOf(*data.rejected_reason));
  ResponseData->reasons = std::move(reasons);
}

// Both lists are built in the server's order and stored together at the end. Either may be absent
// from the data, which counts as empty and not as an error.
void OpenPresentsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::OpenInboxMultiMessageResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  std::vector<std::int32_t> ids;
  if (data.successes) {
    for (const auto& opened : *data.successes) ids.push_back(opened.no);
  }
  std::vector<ServerData::PlayerPresentReject> reasons;
  if (data.rejected_reasons) {
    for (const auto& reason : *data.rejected_reasons) reasons.push_back(RejectOf(reason));
  }
  ResponseData->successIds = std::move(ids);
  ResponseData->reasons = std::move(reasons);
}

// Collects missions and counters first and creates the MissionState last, so a missing record_list
// throws before missionState is set. The counter list, in contrast, may be absent.
void GetMissionsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* data = DataOf<pav::api::GetMissionRecordListInCategoryResponse200>(response, "mission list");
  if (data == nullptr) return;
  std::vector<std::shared_ptr<MissionItemState>> items;
  for (const auto& record : Required(data->record_list, "record_list of the mission list")) {
    // A mission this client's master data does not know, or a status it does not know, is skipped.
    if (auto item = ServerResponseExtension::MissionItemOf(record)) items.push_back(std::move(item));
  }
  std::vector<std::shared_ptr<MissionCouner>> counters;
  if (data->counter_list) {
    for (const auto& counter : *data->counter_list) {
      // GameTimeOf turns an expired_at of 0 into no expiry, so such a counter is kept without an
      // end time.
      counters.push_back(std::make_shared<MissionCouner>(counter.name, counter.val,
                                                         ServerData::GameTimeOf(counter.expired_at, "mission counter")));
    }
  }
  ResponseData->missionState = std::make_shared<MissionState>(items, counters);
}

// Keeps only the ids of missions whose reward was received; the rejected ones are not passed on.
// Data without a received_list gives an empty list, while an answer without data leaves
// receivedIds unset.
void ReceiveMissionRewardRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ReceiveMissionRewardResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  std::vector<std::int32_t> ids;
  if (answer->data->received_list) {
    for (const auto& received : *answer->data->received_list) ids.push_back(received.id);
  }
  ResponseData->receivedIds = std::move(ids);
}

// Differs from ListLoginBonusRequestService only in the answer type; both take the sheets through
// SheetsOf and so apply the same day check.
void UpdateLoginBonusRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::GetLoginBonusResponse200>(response, "login bonus")) {
    ResponseData->sheets = SheetsOf(*data);
  }
}

void ListLoginBonusRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::ListLoginBonusSheetsResponse200>(response, "login bonus sheets")) {
    ResponseData->sheets = SheetsOf(*data);
  }
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<UpdateLoginBonusRequestService>>
ServerRequestServiceFactory::CreateUpdateLoginBonusRequestService() const {
  // A new instance for each call, because a service holds the ResponseData of its own request;
  // sharing one would let a later answer overwrite an earlier one.
  return std::make_shared<UpdateLoginBonusRequestService>();
}
std::shared_ptr<ServiceFace<ListLoginBonusRequestService>> ServerRequestServiceFactory::CreateListLoginBonusRequestService()
    const {
  return std::make_shared<ListLoginBonusRequestService>();
}
std::shared_ptr<ServiceFace<GetPresentsRequestService>> ServerRequestServiceFactory::CreateGetPresentsRequestService()
    const {
  return std::make_shared<GetPresentsRequestService>();
}
std::shared_ptr<ServiceFace<GetPresentsByTokenRequesService>>
ServerRequestServiceFactory::CreateGetPresentsByTokenRequestService() const {
  return std::make_shared<GetPresentsByTokenRequesService>();
}
std::shared_ptr<ServiceFace<GetPresentHistoryRequestService>>
ServerRequestServiceFactory::CreateGetPresentHistoryRequestService() const {
  return std::make_shared<GetPresentHistoryRequestService>();
}
std::shared_ptr<ServiceFace<GetPresentHistoryByTokenRequestService>>
ServerRequestServiceFactory::CreateGetPresentHistoryByTokenRequestService() const {
  return std::make_shared<GetPresentHistoryByTokenRequestService>();
}
std::shared_ptr<ServiceFace<OpenPresentRequestService>> ServerRequestServiceFactory::CreateOpenPresentRequestService()
    const {
  return std::make_shared<OpenPresentRequestService>();
}
std::shared_ptr<ServiceFace<OpenPresentsRequestService>> ServerRequestServiceFactory::CreateOpenPresentsRequestService()
    const {
  return std::make_shared<OpenPresentsRequestService>();
}
std::shared_ptr<ServiceFace<GetMissionsRequestService>> ServerRequestServiceFactory::CreateGetMissionsRequestService()
    const {
  return std::make_shared<GetMissionsRequestService>();
}
std::shared_ptr<ServiceFace<ReceiveMissionRewardRequestService>>
ServerRequestServiceFactory::CreateReceiveMissionRewardsRequestService() const {
  return std::make_shared<ReceiveMissionRewardRequestService>();
}
