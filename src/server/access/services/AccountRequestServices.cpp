/*
 * Reads the typed answers of the account's requests into the ResponseData holder, and builds the
 * services for the factory. Each CreateResponseData except the tutorial skip's first runs the
 * base, then asks AnswerOf for its own answer type and adds nothing to the holder when that gives
 * null. Required unwraps parts an answer must have, its text naming the part. Paged lists come as
 * a pair of services, one for the start and one for continuing by token, which share a Take
 * helper. The tutorial skip differs: it writes straight to the account's sync target.
 */
#include "server/access/services/AccountRequestServices.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "account/states/Prefs.h"
#include "engine/json/Record.h"
#include "server/access/services/AnswerOf.h"
#include "server/access/sync/IAccountSyncTarget.h"
#include "server/access/sync/ServerResponseExtension.h"

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// Builds one Out from each element, in the same order, through Out's constructor; emplace_back
// also accepts an explicit one. The caller names Out and the compiler deduces In. An empty list
// gives an empty list.
template <class Out, class In>
std::vector<Out> ConvertAll(const std::vector<In>& in) {
  std::vector<Out> out;
  out.reserve(in.size());
  for (const auto& each : in) out.emplace_back(each);
  return out;
}

// Like ConvertAll, but every unit gets a shared object of its own. Units and boms both pass
// through here, so both reach the holder as PlayerUnit.
template <class In>
std::vector<std::shared_ptr<ServerData::PlayerUnit>> UnitsOf(const std::vector<In>& in) {
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> out;
  out.reserve(in.size());
  for (const auto& each : in) out.push_back(std::make_shared<ServerData::PlayerUnit>(each));
  return out;
}

// The meta data and experience module of a player answer, shared by the load and the deletion read.
const pav::api::GetPlayerResponse200Data* ReadPlayer(const pav::api::IResponsePva* response, ResponseDataBase& holder) {
  // Null tells the caller that there is no player answer to read; the holder is then untouched.
  const auto* answer = AnswerOf<pav::api::GetPlayerResponse200>(response);
  if (answer == nullptr) return nullptr;
  const auto& data = Required(answer->data, "data in the player answer");
  const auto& player = Required(data.player, "player in the player answer");
  // The meta data starts from the player code alone; the tutorial progress and the optional texts
  // are added to it.
  auto meta = std::make_shared<UserMetaData>(player.player_code);
  meta->TutorialProgress = player.tutorial;
  // Without texts in the answer the texts stay empty, so the mirror's merge keeps its stored ones.
  if (data.player_text) meta->PlayerText = ::PlayerText(data.player_text->name, data.player_text->bio);
  holder.metaData = meta;
  // A plain pointer lets one condition test the whole chain. Its order matters: the modules must
  // exist before the experience list is looked at, and the list must exist before it is asked
  // whether it is empty.
  const auto* modules = data.modules ? &*data.modules : nullptr;
  if (modules == nullptr || !modules->experience || modules->experience->empty()) {
    throw std::runtime_error("the player answer has no experience module");
  }
  // The module comes as a list of which only the first entry is used; the check above guarantees
  // that there is one.
  holder.exp = std::make_shared<ServerData::ExpModule>(modules->experience->front());
  // Points into the response itself, so it may be used only while the response lives. A non-null
  // result also promises that the modules are present.
  return &data;
}

// The first and the continued page are different types with the same two members, hence a
// template. The page's token goes into the holder beside its items, for the next by-token read to
// continue from.
template <class Page>
void TakeItems(const Page& page, ResponseDataBase& holder) {
  holder.item = ConvertAll<ServerData::PlayerItem>(Required(page.items, "items of the item list"));
  holder.sequenceToken = page.sequence_token;
}

// Keeps the counters twice: as the server sent them, and as the gacha state derived from them.
// Both come from the same page, so they agree with each other.
template <class Page>
void TakeLimitCounters(const Page& page, ResponseDataBase& holder) {
  const auto& counters = Required(page.items, "items of the limit counters");
  holder.limitCounters = counters;
  holder.gachaState = ServerResponseExtension::ToGachaState(counters, nullptr);
  holder.sequenceToken = page.sequence_token;
}

// The periods go into the holder as the answer's own records, without a conversion.
template <class Page>
void TakePeriods(const Page& page, ResponseDataBase& holder) {
  holder.periods = Required(page.items, "items of the periods");
  holder.sequenceToken = page.sequence_token;
}

// Only the derived story state is kept, not the page's records. The token is stored last, so a
// page without its items raises before it can set one.
template <class Page>
void TakeStories(const Page& page, ResponseDataBase& holder) {
  holder.storyState = ServerResponseExtension::ToStoryState(Required(page.items, "items of the story list"), nullptr);
  holder.sequenceToken = page.sequence_token;
}

// Each slot is a string that itself holds the JSON of a unit record, so it needs a second parse.
// Only the instance id is kept: a record with instance_id 42 gives 42, and an unset slot gives 0.
// The slot's name serves only the error text.
std::int32_t LendSlot(const std::optional<std::string>& text, const char* slot) {
  if (!text) return 0;
  std::vector<std::string> errors;
  auto unit = engine::json::FromText<pav::api::PlayerUnit>(*text, &errors);
  // A record that was built but reported errors is refused too, because its id might then be a
  // default and not the server's value.
  if (!unit || !errors.empty()) throw std::runtime_error(std::string("lend slot ") + slot + " holds no unit record");
  return unit->instance_id;
}

}  // namespace

// Adds stamina, votes and farming to what ReadPlayer has filled in. The base call comes first
// because the holder must exist before it is dereferenced.
void GetPlayerRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* data = ReadPlayer(response, *ResponseData);
  if (data == nullptr) return;
  // Needs no check of its own: ReadPlayer has raised already when the modules are missing.
  const auto& modules = *data->modules;
  // Stamina is required and raises when it is absent or empty, while farming below is optional and
  // simply stays unset. Both lists are tested for emptiness before front(), which is undefined on
  // an empty list.
  if (!modules.stamina || modules.stamina->empty()) throw std::runtime_error("the player answer has no stamina module");
  ResponseData->stamina = std::make_shared<ServerData::StaminaModule>(modules.stamina->front());
  ResponseData->voteCampaignSummary = data->votes;
  if (modules.farming && !modules.farming->empty()) {
    ResponseData->farming = std::make_shared<ServerData::FarmingModule>(modules.farming->front());
  }
}

// The deletion read needs only the meta data and the experience, so ReadPlayer's result is ignored
// and an answer without stamina passes here.
void GetPlayerRequestServiceForAccountDeletion::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  ReadPlayer(response, *ResponseData);
}

void GetUnitsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetUnitAllResponse200>(response);
  if (answer == nullptr) return;
  const auto& data = Required(answer->data, "data in the unit list");
  // An empty unit list is a valid answer and gives an empty list; only a missing one is refused.
  ResponseData->units = UnitsOf(Required(data.units, "units of the unit list"));
}

void GetBomsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetBomAllResponse200>(response);
  if (answer == nullptr) return;
  // The inner Required unwraps the data and the outer one the list, each with its own text, so an
  // error tells which level was missing.
  ResponseData->bom = UnitsOf(Required(Required(answer->data, "data in the bom list").boms, "boms of the bom list"));
}

void GetTeamsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetCompositionListBySectionResponse200>(response);
  if (answer == nullptr) return;
  // A reference into the answer, so the compositions are not copied before ConvertAll builds the
  // teams from them.
  const auto& compositions =
      Required(Required(answer->data, "data in the deck list").compositions, "compositions of the deck list");
  ResponseData->teams = ConvertAll<ServerData::PlayerTeam>(compositions);
}

void GetWalletsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetWalletAllResponse200>(response);
  if (answer == nullptr) return;
  // The wallets are unwrapped level by level, then converted one by one in the server's order.
  const auto& wallets = Required(Required(answer->data, "data in the wallets").wallets, "wallets");
  ResponseData->wallet = ConvertAll<ServerData::PlayerWallet>(wallets);
}

// Reads the same answer type in the same way as the ordinary wallet read, but as a service of its
// own. The two bodies are separate, so a change to how wallets are read has to be made in both.
void GetWalletsRequestServiceForAccountDeletion::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetWalletAllResponse200>(response);
  if (answer == nullptr) return;
  const auto& wallets = Required(Required(answer->data, "data in the wallets").wallets, "wallets");
  ResponseData->wallet = ConvertAll<ServerData::PlayerWallet>(wallets);
}

void GetItemsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetItemListResponse200>(response);
  if (answer != nullptr) TakeItems(Required(answer->data, "data in the item list"), *ResponseData);
}

// The continued list has an answer type of its own, which is all that differs from the first read;
// the page handling is shared. The holder gets this page only, not the items of the pages before
// it.
void GetItemsByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetItemListContinueResponse200>(response);
  if (answer != nullptr) TakeItems(Required(answer->data, "data in the item list"), *ResponseData);
}

void GetLimitCountersRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetLimitCounterListSeqStartResponse200>(response);
  if (answer != nullptr) TakeLimitCounters(Required(answer->data, "data in the limit counters"), *ResponseData);
}

// The gacha state is derived from this page's counters alone, so joining the pages is left to
// whoever takes the holders.
void GetLimitCountersByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetLimitCounterListSeqContinueResponse200>(response);
  if (answer != nullptr) TakeLimitCounters(Required(answer->data, "data in the limit counters"), *ResponseData);
}

void GetPeriodRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetPeriodInfoListSeqStartResponse200>(response);
  if (answer != nullptr) TakePeriods(Required(answer->data, "data in the periods"), *ResponseData);
}

// A continued page replaces nothing from earlier ones here; it fills the holder of its own service
// with its periods and its token.
void GetPeriodByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetPeriodInfoListSeqContinueResponse200>(response);
  if (answer != nullptr) TakePeriods(Required(answer->data, "data in the periods"), *ResponseData);
}

void GetStoriesRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetStoryListResponse200>(response);
  if (answer != nullptr) TakeStories(Required(answer->data, "data in the story list"), *ResponseData);
}

// As with the limit counters, the story state covers just the stories of this page.
void GetStoriesByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetStoryListContinueResponse200>(response);
  if (answer != nullptr) TakeStories(Required(answer->data, "data in the story list"), *ResponseData);
}

void GetSkinAllRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSkinAllResponse200>(response);
  // Missing data is no error here, unlike in the list reads above: the skins are then left unset
  // in the holder.
  if (answer != nullptr && answer->data) ResponseData->skins = answer->data->skins;
}

void GetPrefsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetPrefsListResponse200>(response);
  if (answer == nullptr) return;
  const auto& list =
      Required(Required(answer->data, "data in the preferences list").prefs_list, "prefs_list of the preferences list");
  // Collected apart and moved into the holder at the end. With three entries of which one does not
  // read, the holder gets two; when none reads, it gets an empty list, which still differs from no
  // answer.
  std::vector<std::shared_ptr<::Prefs>> prefs;
  for (const auto& entry : list) {
    // A document that does not read is logged by Create and left out; the stored one stays.
    if (auto made = ::Prefs::Create(entry.prefs_name, entry.payload)) prefs.push_back(std::move(made));
  }
  ResponseData->prefs = std::move(prefs);
}

// The answer returns the one document the server stored. It goes into the same field as the list
// read's result, as a list of one, so both can be taken over in the same way.
void UpdatePrefsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SetPrefsResponse200>(response);
  if (answer == nullptr) return;
  const auto& stored =
      Required(Required(answer->data, "data in the preferences answer").prefs, "prefs of the preferences answer");
  auto made = ::Prefs::Create(stored.prefs_name, stored.payload);
  // The list read skips a document that does not read, but here it is the whole answer, so
  // skipping it would report an update with nothing in it.
  if (!made) throw std::runtime_error("the stored preferences " + stored.prefs_name + " do not read");
  ResponseData->prefs = std::vector<std::shared_ptr<::Prefs>>{std::move(made)};
}

void GetFlagListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetFlagListResponse200>(response);
  // Reminders are optional in the same way as the skins: without data the field stays unset and
  // the request still succeeds.
  if (answer != nullptr && answer->data) ResponseData->flaggedReminders = answer->data->flag_reminders;
}

void GetLendUnitsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSocialRentalUnitsResponse200>(response);
  if (answer == nullptr) return;
  const auto& slots = Required(answer->data, "data in the lend units").rental_units;
  // Always three entries in slot order, with 0 holding the place of an unset slot. If only s2
  // holds a unit, with id 42, the list is {0, 42, 0}, so a position still tells the slot.
  ResponseData->lendUnits =
      std::vector<std::int32_t>{LendSlot(slots.s1, "s1"), LendSlot(slots.s2, "s2"), LendSlot(slots.s3, "s3")};
}

// The answer only confirms the check-off; the reminder's group and id come from the request that
// was sent. Without that request there is nothing to record, so the holder is left as the base
// made it.
void CheckoffRevisionedReminderRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (AnswerOf<pav::api::CheckoffRevisionedReminderResponse200>(response) == nullptr || Request() == nullptr) return;
  pav::api::RevisionedReminder reminder;
  reminder.group = Request()->group;
  reminder.id = Request()->id;
  // A state holding just this one reminder, built through the same record type that the server's
  // reminders use.
  ResponseData->revisionedReminderState =
      std::make_shared<RevisionedReminderState>(RevisionedReminderState::FromRecords({reminder}));
}

void SkipTutorialRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  // Makes the plain holder itself instead of calling the base, and nothing is put into it: the
  // result of a skip goes to the sync target below.
  ResponseData = std::make_shared<ResponseDataBase>();
  if (AnswerOf<pav::api::SkipTutorialResponse200>(response) == nullptr) return;
  auto target = ServiceLocator::Find<IAccountSyncTarget>();
  // A missing target and a target without a player code both end as nullopt, so the one check
  // below covers both, and target is known to be set when it is used after it.
  auto code = target ? target->OwnPlayerCode() : std::nullopt;
  if (!code) throw std::runtime_error("the tutorial was skipped while the account has no meta data");
  // The record needs the account's own code and carries only the ended tutorial besides; no player
  // texts are filled in.
  UserMetaData meta(*code);
  meta.TutorialProgress = UserMetaData::TutorialEnded;
  target->SetMetaData(meta);
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<GetPlayerRequestService>> ServerRequestServiceFactory::CreateGetPlayerRequestService() const {
  // Every call makes a new service, so two requests never share a client, a record or a response
  // holder. The caller receives it as its ServiceFace, with the shared pointer keeping the whole
  // service alive. The creators below work the same way.
  return std::make_shared<GetPlayerRequestService>();
}
std::shared_ptr<ServiceFace<InitializePlayerRequestService>>
ServerRequestServiceFactory::CreateInitializePlayerRequestService() const {
  return std::make_shared<InitializePlayerRequestService>();
}
std::shared_ptr<ServiceFace<GetUnitsRequestService>> ServerRequestServiceFactory::CreateGetUnitsRequestService() const {
  return std::make_shared<GetUnitsRequestService>();
}
std::shared_ptr<ServiceFace<GetBomsRequestService>> ServerRequestServiceFactory::CreateGetBomsRequestService() const {
  return std::make_shared<GetBomsRequestService>();
}
std::shared_ptr<ServiceFace<GetTeamsRequestService>> ServerRequestServiceFactory::CreateGetTeamsRequestService() const {
  return std::make_shared<GetTeamsRequestService>();
}
std::shared_ptr<ServiceFace<GetWalletsRequestService>> ServerRequestServiceFactory::CreateGetWalletsRequestService() const {
  return std::make_shared<GetWalletsRequestService>();
}
std::shared_ptr<ServiceFace<GetItemsRequestService>> ServerRequestServiceFactory::CreateGetItemsRequestService() const {
  return std::make_shared<GetItemsRequestService>();
}
std::shared_ptr<ServiceFace<GetItemsByTokenRequestService>>
ServerRequestServiceFactory::CreateGetItemsByTokenRequestService() const {
  // Start and continuation have separate creators, so the caller chooses: the plain service for
  // the first page, this one once it holds a sequence token.
  return std::make_shared<GetItemsByTokenRequestService>();
}
std::shared_ptr<ServiceFace<GetLimitCountersRequestService>>
ServerRequestServiceFactory::CreateGetLimitCountersRequestService() const {
  return std::make_shared<GetLimitCountersRequestService>();
}
std::shared_ptr<ServiceFace<GetLimitCountersByTokenRequestService>>
ServerRequestServiceFactory::CreateGetLimitCountersByTokenRequestService() const {
  return std::make_shared<GetLimitCountersByTokenRequestService>();
}
std::shared_ptr<ServiceFace<GetPeriodRequestService>> ServerRequestServiceFactory::CreateGetPeriodRequestService() const {
  return std::make_shared<GetPeriodRequestService>();
}
std::shared_ptr<ServiceFace<GetPeriodByTokenRequestService>>
ServerRequestServiceFactory::CreateGetPeriodByTokenRequestService() const {
  return std::make_shared<GetPeriodByTokenRequestService>();
}
std::shared_ptr<ServiceFace<GetStoriesRequestService>> ServerRequestServiceFactory::CreateGetStoriesRequestService() const {
  return std::make_shared<GetStoriesRequestService>();
}
std::shared_ptr<ServiceFace<GetStoriesByTokenRequestService>>
ServerRequestServiceFactory::CreateGetStoriesByTokenRequestService() const {
  return std::make_shared<GetStoriesByTokenRequestService>();
}
std::shared_ptr<ServiceFace<GetSkinAllRequestService>> ServerRequestServiceFactory::CreateGetSkinAllRequestService() const {
  return std::make_shared<GetSkinAllRequestService>();
}
std::shared_ptr<ServiceFace<GetFlagListRequestService>> ServerRequestServiceFactory::CreateGetFlagListRequestService()
    const {
  return std::make_shared<GetFlagListRequestService>();
}
std::shared_ptr<ServiceFace<GetLendUnitsRequestService>> ServerRequestServiceFactory::CreateGetLendUnitsRequestService()
    const {
  return std::make_shared<GetLendUnitsRequestService>();
}
std::shared_ptr<ServiceFace<UpdatePlayerNameRequestService>>
ServerRequestServiceFactory::CreateUpdatePlayerNameRequestService() const {
  return std::make_shared<UpdatePlayerNameRequestService>();
}
std::shared_ptr<ServiceFace<ReadStoryRequestService>> ServerRequestServiceFactory::CreateReadStoryRequestService() const {
  return std::make_shared<ReadStoryRequestService>();
}
std::shared_ptr<ServiceFace<VisitHomeRequestService>> ServerRequestServiceFactory::CreateVisitHomeRequestService() const {
  return std::make_shared<VisitHomeRequestService>();
}
std::shared_ptr<ServiceFace<CheckoffFlaggedReminderRequestService>>
ServerRequestServiceFactory::CreateCheckoffFlaggedReminderRequestService() const {
  return std::make_shared<CheckoffFlaggedReminderRequestService>();
}
std::shared_ptr<ServiceFace<CheckoffRevisionedReminderRequestService>>
ServerRequestServiceFactory::CreateCheckoffRevisionedReminderRequestService() const {
  return std::make_shared<CheckoffRevisionedReminderRequestService>();
}
std::shared_ptr<ServiceFace<SkipTutorialRequestService>> ServerRequestServiceFactory::CreateSkipTutorialRequestService()
    const {
  return std::make_shared<SkipTutorialRequestService>();
}
std::shared_ptr<ServiceFace<GetPlayerRequestServiceForAccountDeletion>>
ServerRequestServiceFactory::CreateGetPlayerRequestServiceForAccountDeletion() const {
  // The deletion services are distinct types with their own creators, so the reduced player read
  // cannot be mistaken for the full one, which also demands stamina.
  return std::make_shared<GetPlayerRequestServiceForAccountDeletion>();
}
std::shared_ptr<ServiceFace<GetWalletsRequestServiceForAccountDeletion>>
ServerRequestServiceFactory::CreateGetWalletsRequestServiceForAccountDeletion() const {
  return std::make_shared<GetWalletsRequestServiceForAccountDeletion>();
}
std::shared_ptr<ServiceFace<GetPrefsRequestService>> ServerRequestServiceFactory::CreateGetPrefsRequestService() const {
  return std::make_shared<GetPrefsRequestService>();
}
std::shared_ptr<ServiceFace<UpdatePrefsRequestService>> ServerRequestServiceFactory::CreateUpdatePrefsRequestService()
    const {
  // Hands out the strict reading of the preferences, in which an unreadable document fails the
  // request; the creator above gives the lenient list read.
  return std::make_shared<UpdatePrefsRequestService>();
}
