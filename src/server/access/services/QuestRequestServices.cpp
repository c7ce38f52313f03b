/*
 * Turns the server's answers about quests into the records in each service's ResponseData:
 * starting, finishing and skipping a quest, the paged quest records, team logs and sub-skill
 * probabilities. Each override runs the base step, picks its typed answer and stops when there is
 * none. What missing data means differs: the finish, skip and probability services return quietly,
 * while the record pages throw. Only the quest start also writes outside its holder, putting the
 * drops into UserData for the battle. Small helpers convert the reward and record lists.
 */
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "account/mirror/UserData.h"
#include "server/access/services/AnswerOf.h"

#include <stdexcept>

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// Makes one ItemData per order, in the same order, without merging equal resources; no orders give
// an empty list.
std::vector<ServerData::ItemData> ItemsOf(const std::vector<pav::api::ResourceOrder>& orders) {
  std::vector<ServerData::ItemData> items;
  items.reserve(orders.size());
  for (const auto& order : orders) items.emplace_back(order);
  return items;
}

// Reads the same ResourceOrder type as ItemsOf, but makes sub-skills of it. The caller has to know
// which list holds which, as the input type does not tell them apart.
std::vector<ServerData::PlayerSubSkill> SubSkillsOf(const std::vector<pav::api::ResourceOrder>& orders) {
  std::vector<ServerData::PlayerSubSkill> subSkills;
  subSkills.reserve(orders.size());
  for (const auto& order : orders) subSkills.emplace_back(order);
  return subSkills;
}

// A template because finish and skip reports have different reward types with the same four
// fields. The holder is taken as the common base, so both response records can be passed.
template <class Rewards>
void TakeRegularRewards(ServerData::FinishQuestResponseBase& holder, const Rewards& rewards) {
  holder.rank_exp = rewards.rank_exp;
  holder.unit_exp = rewards.unit_exp;
  holder.unit_pt = rewards.unit_pt;
  holder.gold = rewards.gold;
}

// Shared by the first and the following pages of quest records; order is kept.
std::vector<ServerData::PlayerQuest> QuestsOf(const std::vector<pav::api::QuestRecord>& records) {
  std::vector<ServerData::PlayerQuest> quests;
  quests.reserve(records.size());
  for (const auto& record : records) quests.emplace_back(record);
  return quests;
}

}  // namespace

// Checks the transaction before anything is stored, so a refused start leaves both the holder's
// fields and the drop list in UserData as they were.
void StartQuestRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* found = services_detail::DataOf<pav::api::StartQuestResponse200>(response, "data in the quest start");
  if (found == nullptr) return;
  const auto& data = *found;
  // Without its transaction the run could never be reported: the battle must not start.
  if (data.txid.empty()) throw std::runtime_error("the quest start answer has no txid");
  ResponseData->txid = data.txid;
  std::vector<ServerData::DropItemData> drops;
  drops.reserve(data.drop_list.size());
  for (const auto& drop : data.drop_list) drops.emplace_back(drop);
  // The battle marks these as they are picked up and the quest finish reports them.
  UserData::Instance()->SetDropItemList(drops);
  // The move comes after SetDropItemList, because it empties drops; the other way round the battle
  // would get no drops.
  ResponseData->drop_list = std::move(drops);
  ResponseData->sub_skill_list = SubSkillsOf(data.sub_skill_list);
}

// An answer without data ends here with no rewards set and no exception. Otherwise each reward
// group of the report goes to its own list, with the sub-skills converted apart from the items.
void FinishQuestRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EndQuestResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  ResponseData->quest_id = data.quest_id;
  const auto& report = data.report;
  TakeRegularRewards(*ResponseData, report.regular_rewards);
  ResponseData->initial_rewards = ItemsOf(report.initial_rewards);
  ResponseData->master_rewards = ItemsOf(report.master_rewards);
  ResponseData->clear_rewards = ItemsOf(report.clear_rewards);
  ResponseData->loot_rewards = ItemsOf(report.loot_rewards);
  ResponseData->sub_skill_rewards = SubSkillsOf(report.sub_skill_rewards);
  ResponseData->team_log_key = data.team_log_key;
}

// Fills the same kind of result as a finish, for several runs at once, with num_of_exec telling
// how many.
void SkipQuestRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::CycleExecQuestResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  ResponseData->quest_id = data.quest_id;
  const auto& report = data.report;
  TakeRegularRewards(*ResponseData, report.regular_rewards);
  // The master and initial rewards are not read from a skip's report; they are set to empty lists,
  // so code that shows a finished quest finds them here too.
  ResponseData->master_rewards = std::vector<ServerData::ItemData>{};
  ResponseData->initial_rewards = std::vector<ServerData::ItemData>{};
  ResponseData->loot_rewards = ItemsOf(report.loot_rewards);
  ResponseData->clear_rewards = ItemsOf(report.clear_rewards);
  // The report's skip_rewards go under the name delegate_rewards in the holder.
  ResponseData->delegate_rewards = ItemsOf(report.skip_rewards);
  ResponseData->sub_skill_rewards = SubSkillsOf(report.sub_skill_rewards);
  ResponseData->num_of_exec = data.num_of_exec;
}

// An answer of another kind is passed over, but the right answer without data or without items
// throws, so a broken page is not mistaken for a player without quests. An empty items list is
// accepted.
void GetQuestsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetQuestRecordListSeqStartResponse200>(response);
  if (answer == nullptr) return;
  const auto& data = Required(answer->data, "data in the quest records");
  ResponseData->quests = QuestsOf(Required(data.items, "items of the quest records"));
  ResponseData->seqToken = data.sequence_token;
}

// Same steps as GetQuestsRequestService for the continuing answer type. The quests of this page
// are assigned, not appended, so the caller joins the pages.
void GetQuestsByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetQuestRecordListSeqContinueResponse200>(response);
  if (answer == nullptr) return;
  const auto& data = Required(answer->data, "data in the quest records");
  ResponseData->quests = QuestsOf(Required(data.items, "items of the quest records"));
  // Taken over even when absent, so that the holder always has the token of the page just read.
  ResponseData->seqToken = data.sequence_token;
}

// Also copies log and timesync from around the data, and does so before looking at the data, so
// they are set even when no team logs came. In that case teamLogs is left alone.
void GetQuestMastersTeamListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetQuestMastersTeamListResponse200>(response);
  if (answer == nullptr) return;
  ResponseData->log = answer->log;
  ResponseData->timesync = answer->timesync;
  if (answer->data) ResponseData->teamLogs = answer->data->team_logs;
}

// Builds the table in a local map and stores it last, so a missing prize list or a repeated prize
// throws without leaving a half-filled table or a new tableId in the holder.
void GetSubSkillProbabilitiesRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSubSkillProbabilitiesResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& prizes = services_detail::Required(answer->data->prizes, "prizes of the sub-skill table");
  std::map<std::int32_t, std::string> probabilities;
  for (const auto& prize : prizes) {
    // emplace does not overwrite an existing key and reports that through second. With prizes 5, 7
    // and 5, the third one throws instead of one of the two values for 5 being lost unseen.
    if (!probabilities.emplace(prize.id, prize.p).second) {
      throw std::runtime_error("the sub-skill table lists prize " + std::to_string(prize.id) + " twice");
    }
  }
  ResponseData->tableId = answer->data->table_id;
  ResponseData->probabilities = std::move(probabilities);
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<StartQuestRequestService>> ServerRequestServiceFactory::CreateStartQuestRequestService() const {
  // Each call creates a new service, so that two requests never write to the same ResponseData.
  return std::make_shared<StartQuestRequestService>();
}
std::shared_ptr<ServiceFace<FinishQuestRequestService>> ServerRequestServiceFactory::CreateFinishQuestRequestService()
    const {
  return std::make_shared<FinishQuestRequestService>();
}
std::shared_ptr<ServiceFace<SkipQuestRequestService>> ServerRequestServiceFactory::CreateSkipQuestRequestService() const {
  return std::make_shared<SkipQuestRequestService>();
}
std::shared_ptr<ServiceFace<GetQuestsRequestService>> ServerRequestServiceFactory::CreateGetQuestsRequestService() const {
  return std::make_shared<GetQuestsRequestService>();
}
std::shared_ptr<ServiceFace<GetQuestsByTokenRequestService>>
ServerRequestServiceFactory::CreateGetQuestsByTokenRequestService() const {
  return std::make_shared<GetQuestsByTokenRequestService>();
}
std::shared_ptr<ServiceFace<GetQuestMastersTeamListRequestService>>
ServerRequestServiceFactory::CreateGetQuestMastersTeamListRequestService() const {
  return std::make_shared<GetQuestMastersTeamListRequestService>();
}
std::shared_ptr<ServiceFace<GetSubSkillProbabilitiesRequestService>>
ServerRequestServiceFactory::CreateGetSubSkillProbabilitiesRequestService() const {
  return std::make_shared<GetSubSkillProbabilitiesRequestService>();
}
