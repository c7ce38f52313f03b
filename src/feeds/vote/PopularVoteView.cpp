/*
 * Runs the popularity vote: the page where units are chosen and sent, and the ranking page that
 * shows the results. Open asks the server for the campaign, turns its resource ids into card ids
 * and creates the page. On the page a change to the selection goes through Select, which also
 * stores it in the account's vote state, and then UpdateUi redraws slots, list and buttons from
 * it. Server calls go through a replaceable interface and answer later, so page callbacks test
 * that the page still exists. The ranking is read from the vote state, which the access layer
 * fills before the answer callback runs.
 */
#include "feeds/vote/PopularVoteView.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticReset.h"
#include "engine/random/XorShift128.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/filters/ISearchContext.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/scroll/ExpandButton.h"

namespace {

// A choice is sent as this prefix and the card id; card 101 becomes "unit.card.101".
constexpr const char* kUnitChoicePrefix = "unit.card.";

PopularVoteState& VoteState() { return UserData::Instance()->PopularVoteState; }

// Returns null after logging; the callers then return without calling done, so whatever waits for
// the answer does not go on.
engine::Ref<ServerAccessManager> VoteAccess() {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) engine::Debug::LogError("popular vote: no server access; the request is not sent");
  return manager;
}

// Returns 0 for a null entry or one that is not a unit; DoSelectIcon takes 0 as nothing to select.
int CardIdOfIcon(const cIconKeysDataPtr& data) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(data);
  if (unit == nullptr) return 0;
  // A candidate's icon carries its card id even when the unit's record could not be made.
  const int fromUnit = unit->GetUnitId();
  return fromUnit != 0 ? fromUnit : unit->Id;
}

// Orders the entries by a random key each from the generator.
void ShuffleByKeys(std::vector<cIconKeysDataPtr>& list, engine::XorShift128& random) {
  // The keys are drawn once before sorting. Drawing them inside the comparison would give
  // contradictory answers for the same pair, which std::stable_sort does not allow.
  std::vector<std::pair<std::uint32_t, cIconKeysDataPtr>> keyed;
  for (auto& entry : list) keyed.emplace_back(random.NextUInt(), entry);
  // Only the keys are compared; entries with equal keys keep their earlier order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// The first four bytes of a fresh identifier, as one big-endian number.
std::int32_t FreshVoteSeed() {
  std::random_device device;
  const std::uint32_t bytes = device();
  // Reverses the byte order: 0x11223344 becomes 0x44332211.
  const std::uint32_t bigEndian = ((bytes & 0xFF) << 24) | ((bytes & 0xFF00) << 8) | ((bytes >> 8) & 0xFF00) | (bytes >> 24);
  return static_cast<std::int32_t>(bigEndian);
}

// A missing context or sort option counts as Unspecified, which on this page means the random
// order.
eSortType MainSortOf(const std::shared_ptr<ISearchContext>& context) {
  if (context == nullptr || context->SortOption() == nullptr) return eSortType::Unspecified;
  return context->SortOption()->MainSortType();
}

}  // namespace

// ---- server

void PopularVoteAccessServer::Campaign(
    std::function<void(const pav::api::VotesCampaignInfo&, const pav::api::VoteRecord&)> done) {
  const auto access = VoteAccess();
  if (access == nullptr) return;
  const PopularVoteState& state = VoteState();
  access->GetVotesCampaign(
      state.CampaignId, state.RoundNo,
      [done](std::shared_ptr<ServerData::GetVotesCampaignResponseData> answer) {
        // Both parts are needed to build the page. Without them done is not called and no page
        // opens.
        if (answer == nullptr || !answer->campaign_info || !answer->record) {
          engine::Debug::LogError("popular vote: the campaign answer lacks the campaign or the record");
          return;
        }
        if (done) done(*answer->campaign_info, *answer->record);
      },
      nullptr);
}

void PopularVoteAccessServer::Post(const std::vector<std::string>& choices,
                                   std::function<void(const std::vector<pav::api::ResourceDeliverResult>&)> done) {
  const auto access = VoteAccess();
  if (access == nullptr) return;
  const PopularVoteState& state = VoteState();
  access->PostVote(
      state.CampaignId, state.RoundNo, choices,
      [done](std::shared_ptr<ServerData::PostVoteResponseData> answer) {
        static const std::vector<pav::api::ResourceDeliverResult> none;
        // An answer without rewards still calls done, with an empty list, so the vote page can
        // finish and close.
        if (done) done(answer != nullptr && answer->deliver_result_list ? *answer->deliver_result_list : none);
      },
      nullptr);
}

void PopularVoteAccessServer::Ranking(std::function<void()> done) {
  const auto access = VoteAccess();
  if (access == nullptr) return;
  const PopularVoteState& state = VoteState();
  // The access manager stores the records in the vote state before this answer.
  access->GetVoteRanking(
      state.CampaignId, state.RoundNo,
      [done](std::shared_ptr<ServerData::GetVoteRankingResponseData> answer) {
        // An answer without a list replaces earlier records with an empty set. With no answer
        // object the stored records stay as they are, and done runs in either case.
        if (answer != nullptr && !answer->record_list) VoteState().SetRankingRecord({});
        if (done) done();
      },
      nullptr);
}

// Returns the slot by reference, so assigning to it replaces the server for later calls. Until
// then a PopularVoteAccessServer is used.
std::shared_ptr<IPopularVoteServer>& PopularVoteView::Server() {
  struct PopularVoteServerSlot {
    std::shared_ptr<IPopularVoteServer> server = std::make_shared<PopularVoteAccessServer>();
  };
  return engine::ResettableStatic<PopularVoteServerSlot>().server;
}

// ---- vote page

void PopularVoteView::OnCloned(const engine::CloneMap& map) {
  // After cloning, the references still point at the template's parts; the map exchanges them for
  // the clone's own.
  WindowCreatePage::OnCloned(map);
  for (auto& slot : m_characterSlots) slot = map(slot);
  m_characterScrollView = map(m_characterScrollView);
  m_decisionButton = map(m_decisionButton);
  m_resetButton = map(m_resetButton);
  m_fastToast = map(m_fastToast);
  m_periodText = map(m_periodText);
  m_limitSelectCharaText = map(m_limitSelectCharaText);
}

// Ids that do not resolve to a unit are left out. The order is kept, but the result can be
// shorter, so its positions need not match those of the input.
std::vector<int> PopularVoteView::CardIdsOf(const std::vector<std::string>& rids) {
  std::vector<int> ids;
  for (const std::string& rid : rids) {
    int id = 0;
    if (cWalletManager::TryGetUnitIdByRid(rid, id)) ids.push_back(id);
  }
  return ids;
}

void PopularVoteView::Open() {
  Server()->Campaign([](const pav::api::VotesCampaignInfo& campaign, const pav::api::VoteRecord& record) {
    // The choices of the current record come first, then the past ones as a proposal; with
    // neither, the page starts empty.
    const std::vector<int> selection =
        CardIdsOf(record.choices ? *record.choices : record.past_choices.value_or(std::vector<std::string>{}));
    std::vector<std::shared_ptr<PopularVoteIconData>> candidates;
    for (int id : CardIdsOf(campaign.candidates))
      candidates.push_back(std::make_shared<PopularVoteIconData>(PopularVoteIconData::eIconType::Unit, id));
    // An end time that cannot be converted or formatted gives an empty period text; the page still
    // opens.
    const std::optional<engine::DateTime> end = ClientTime::FromUnixTimeSeconds(campaign.summary.end_at, true);
    const std::string period = end ? end->TryFormat("yyyy/MM/dd").value_or(std::string()) : std::string();
    // A vote time of 0 means no vote yet. Any other value opens the page with selecting and voting
    // turned off.
    const bool enable = record.voted_at == 0;
    const bool first = VoteState().RoundNo == 1;
    const int voteId = record.vote_id;
    const int tickets = campaign.tickets;
    // The page is created later, when the server's objects may be gone, so the lambda captures
    // copies of the prepared values.
    WindowPageManager::CreateWindowAsync<PopularVoteView>(
        PrefabPath,
        [=](engine::Ref<PopularVoteView> page) {
          if (page == nullptr) return;
          // The page is filled before it is opened, so it does not appear with the template's
          // texts.
          page->Setup(candidates, selection, voteId, tickets, period, enable, first);
          if (auto manager = WindowPageManager::Instance()) {
            manager->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                              WindowPageManager::ParentType::Main);
          }
        },
        // Behind the loading cover; a page asked for in a state the player has left is dropped.
        CanvasCoverManager::Type::LoadingText, true);
  });
}

// Fills the page in a fixed order: the vote id and the candidate icons must be there before the
// selection is restored, and the search context before the list data is made.
void PopularVoteView::Setup(const std::vector<std::shared_ptr<PopularVoteIconData>>& iconDataList,
                            const std::vector<int>& selectVoteIdList, int voteId, int limitSelectNum,
                            const std::string& periodText, bool enableVote, bool isFirstPeriodVote) {
  if (m_fastToast != nullptr) m_fastToast->Init();
  m_popularVoteIconDataList = iconDataList;
  m_voteId = voteId;
  m_limitSelectNum = limitSelectNum;
  m_enableVote = enableVote;
  if (m_periodText != nullptr) {
    m_periodText->SetText(cMessageExpand::GetMessage(isFirstPeriodVote ? eMessage::POPULAR_VOTE_FIRST_PERIOD_TEXT
                                                                       : eMessage::POPULAR_VOTE_LATTER_PERIOD_TEXT,
                                                     {periodText})
                              .message());
  }
  if (m_limitSelectCharaText != nullptr) {
    m_limitSelectCharaText->SetText(
        cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_ONE_DAY_SELECT_CHARACTER_TEXT, {limitSelectNum}).message());
  }

  m_iconKeysDataList.clear();
  for (const auto& candidate : m_popularVoteIconDataList) {
    // Null entries and those that are not units get no icon, so they cannot be selected either.
    if (candidate == nullptr || candidate->IconType != PopularVoteIconData::eIconType::Unit) continue;
    m_iconKeysDataList.push_back(std::make_shared<cIconKeysDataUnit>(
        eIconType::UnitList, GameDataBuilders::CreatePlayerData(candidate->Id), candidate->Id));
  }
  // A new seed at each setup changes the order of the candidates from one opening to the next.
  engine::XorShift128 random(FreshVoteSeed());
  ShuffleByKeys(m_iconKeysDataList, random);
  // The random order starts out equal to the base order; UpdateIconData replaces it when a new
  // shuffle is due.
  m_randomizedIconKeysDataList = m_iconKeysDataList;

  engine::Ref<PopularVoteView> self(this);
  m_addInfo = HomeSummonIconController::AddInfo{};
  // The scroll view keeps these functions, so they hold self and test it instead of capturing
  // this.
  m_addInfo.IconSelectAction = [self](const cIconKeysDataPtr& data) {
    if (self != nullptr) self->DoSelectIcon(data);
  };
  m_addInfo.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(std::move(icon));
  };

  std::vector<int> selection;
  // For the same vote, and while voting is open, the selection stored in the vote state wins over
  // the server's list, so an unfinished choice survives closing the page.
  if (voteId == VoteState().VoteId() && enableVote) {
    for (int id : VoteState().SelectCardIdList()) {
      // The stored list is cut to the limit after unknown ids are dropped. With limit 3 and stored
      // ids 11, 12, 13, 14, where 12 is no candidate, the result is 11, 13, 14.
      if (static_cast<int>(selection.size()) >= limitSelectNum) break;
      if (GetIconKeysData(id) != nullptr) selection.push_back(id);
    }
  } else {
    selection = selectVoteIdList;
  }
  // Uses m_voteId, set above, and writes the restored selection back to the vote state.
  Select(std::move(selection));

  m_searchContext = Filter::SearchContextFactory::CreatePopularVoteSearchContext();
  m_addInfo.IconData = UpdateIconData();
  if (m_characterScrollView != nullptr) {
    m_characterScrollView->Setup(eHomeScrollViewType::Normal, m_searchContext);
    m_characterScrollView->SetData(m_addInfo);
  }
  // Remembers the sort type in use, so the next UpdateIconData can tell whether the player has
  // changed it.
  m_lastSortType = static_cast<int>(MainSortOf(m_searchContext));
  UpdateUi();
  // Selecting the current icon waits until the opening has finished.
  AddFinishOpenFunction([self] {
    if (self != nullptr) self->ActivePage();
  });
}

// Changes to the selection go through here, so that the page and the vote state stay equal.
// Writing the member directly would lose the change at the next opening.
void PopularVoteView::Select(std::vector<int> ids) {
  m_characterSelectIdList = std::move(ids);
  VoteState().SetVoteData(m_voteId, m_characterSelectIdList);
}

// Returns null when the card is not among the candidates; Setup uses that to drop stored ids, and
// UpdateUi to show an empty slot.
cIconKeysDataPtr PopularVoteView::GetIconKeysData(int cardId) const {
  for (const auto& data : m_iconKeysDataList) {
    if (CardIdOfIcon(data) == cardId) return data;
  }
  return nullptr;
}

// Picks the list for the current sort type: the base list for a chosen sort, the random one for
// Unspecified.
std::vector<cIconKeysDataPtr> PopularVoteView::UpdateIconData() {
  const eSortType sort = MainSortOf(m_searchContext);
  if (m_searchContext == nullptr || sort != eSortType::Unspecified) return m_iconKeysDataList;
  // Shuffles again only when the sort has just returned to Unspecified. While it stays there the
  // same order is given, so the list does not jump when it is refreshed.
  if (m_lastSortType != static_cast<int>(eSortType::Unspecified)) {
    m_randomizedIconKeysDataList = m_iconKeysDataList;
    // The clock count is cut to 32 bits, which is enough for a seed that only has to differ
    // between shuffles.
    engine::XorShift128 random(static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    ShuffleByKeys(m_randomizedIconKeysDataList, random);
  }
  return m_randomizedIconKeysDataList;
}

// Refreshes the list and then restores the highlighted icon. The data must be set first, because
// the selectable icons are read from the view.
void PopularVoteView::ActivePage() {
  m_addInfo.IconData = UpdateIconData();
  if (m_characterScrollView == nullptr) return;
  m_characterScrollView->SetData(m_addInfo);
  // Stored only after UpdateIconData has compared the old value with the new one.
  m_lastSortType = static_cast<int>(MainSortOf(m_searchContext));
  auto icons = m_characterScrollView->GetSelectableIcons<cIconKeysDataUnit>();
  std::shared_ptr<cIconKeysDataUnit> current;
  for (const auto& icon : icons) {
    // The highlighted card is looked up by id, since the list may hold other icon objects or no
    // longer show it.
    if (CardIdOfIcon(icon) == m_currentCharacterId) current = icon;
  }
  // If the card is not shown any more, the first icon takes over; with an empty list the current
  // id becomes 0.
  if (current == nullptr && !icons.empty()) current = icons.front();
  m_currentCharacterId = current != nullptr ? CardIdOfIcon(current) : 0;
  if (current != nullptr) m_characterScrollView->SelectIcon(current);
}

void PopularVoteView::PlayToast(const std::string& text) {
  if (m_fastToast != nullptr) m_fastToast->PlayToast(text);
}

// The common guard of the handlers that change or send the selection: it returns true after the
// toast, and the handler then stops.
bool PopularVoteView::PlayToastIfAlreadyVote() {
  if (m_enableVote) return false;
  PlayToast(cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_END_TODAY).message());
  return true;
}

void PopularVoteView::DoSelectIcon(const cIconKeysDataPtr& data) {
  if (PlayToastIfAlreadyVote()) return;
  const int id = CardIdOfIcon(data);
  if (id == 0) return;
  // Tested before the limit, so that a tap on a chosen unit gets the fitting message when the
  // selection is full. With limit 2 and 11, 12 chosen, tapping 11 says it is already selected and
  // tapping 13 says the limit is reached.
  if (std::find(m_characterSelectIdList.begin(), m_characterSelectIdList.end(), id) != m_characterSelectIdList.end()) {
    PlayToast(cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_UNIT_ALREADY_SELECT).message());
    return;
  }
  if (static_cast<int>(m_characterSelectIdList.size()) >= m_limitSelectNum) {
    PlayToast(cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_LIMIT_UNIT_SELECT).message());
    return;
  }
  // Works on a copy and hands it to Select, which stores it in both places.
  std::vector<int> ids = m_characterSelectIdList;
  ids.push_back(id);
  Select(std::move(ids));
  m_currentCharacterId = id;
  if (m_characterScrollView != nullptr) m_characterScrollView->SelectIcon(data);
  UpdateUi();
}

void PopularVoteView::RemoveCharacter(const cIconKeysDataPtr& data) {
  if (PlayToastIfAlreadyVote()) return;
  std::vector<int> ids = m_characterSelectIdList;
  // The ids after the removed one move up: removing 12 from 11, 12, 13 leaves 13 in the second
  // slot. An id that is not in the list changes nothing.
  std::erase(ids, CardIdOfIcon(data));
  Select(std::move(ids));
  UpdateUi();
}

void PopularVoteView::OnResetButton() {
  if (PlayToastIfAlreadyVote()) return;
  // The empty selection is stored as well, so the old one does not return at the next opening.
  Select({});
  UpdateUi();
}

// Draws the page from the selection and changes no choice itself, so it can be called again at any
// time after Setup.
void PopularVoteView::UpdateUi() {
  engine::Ref<PopularVoteView> self(this);
  for (std::size_t i = 0; i < m_characterSlots.size(); ++i) {
    const auto& slot = m_characterSlots[i];
    if (slot == nullptr) continue;
    // Slots beyond the limit are hidden whole: with limit 3 only the indices 0 to 2 are shown.
    const bool shown = static_cast<int>(i) < m_limitSelectNum;
    slot->gameObject()->SetActive(shown);
    if (!shown) continue;
    // Null past the end of the selection and for an id without an icon; both show the empty
    // picture.
    const cIconKeysDataPtr icon = i < m_characterSelectIdList.size() ? GetIconKeysData(m_characterSelectIdList[i]) : nullptr;
    if (slot->Icon != nullptr) {
      slot->Icon->gameObject()->SetActive(icon != nullptr);
      if (icon != nullptr) {
        slot->Icon->Setup(icon);
        // A tap on a filled slot takes the unit out again, while a tap in the list adds it.
        slot->Icon->OnIconSelectAction = [self](const cIconKeysDataPtr& tapped) {
          if (self != nullptr) self->RemoveCharacter(tapped);
        };
      }
    }
    if (slot->Empty != nullptr) slot->Empty->SetActive(icon == nullptr);
  }
  // The list icons show which units are chosen, so they are redrawn along with the slots.
  if (m_characterScrollView != nullptr) m_characterScrollView->UpdateDrawIcon();
  SetupButton();
}

void PopularVoteView::SetupButton() {
  // Kept in a member because OnDecisionButton reads it: a press on the gray button is answered
  // with a toast.
  m_decisionGray = !m_enableVote || m_characterSelectIdList.empty();
  if (m_decisionButton != nullptr) m_decisionButton->SetGrayout(m_decisionGray);
  if (m_resetButton != nullptr) m_resetButton->SetGrayout(!m_enableVote);
}

void PopularVoteView::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  // The list can hand over an icon without a unit view; it is left as drawn.
  auto unit = engine::RefCast<UnitIcon>(icon->GetIcon());
  if (unit == nullptr) return;
  const int id = CardIdOfIcon(icon->Data());
  const bool selected =
      std::find(m_characterSelectIdList.begin(), m_characterSelectIdList.end(), id) != m_characterSelectIdList.end();
  unit->UpdateSelectedText(selected);
  // A chosen unit is drawn dimmed.
  const engine::Color tint = selected ? engine::Color(0.5f, 0.5f, 0.5f, 1.f) : engine::Color::white();
  // The tint is set in both cases, since an icon dimmed earlier would otherwise stay dimmed after
  // its unit was taken out.
  for (const auto& graphic : unit->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) graphic->SetColor(tint);
}

std::vector<std::string> PopularVoteView::Choices() const {
  std::vector<std::string> choices;
  for (int id : m_characterSelectIdList) choices.push_back(kUnitChoicePrefix + std::to_string(id));
  return choices;
}

void PopularVoteView::OnDecisionButton() {
  if (PlayToastIfAlreadyVote()) return;
  // A finished vote has been handled above, so gray here means that nothing is selected.
  if (m_decisionGray) {
    PlayToast(cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_PLEASE_SELECT_UNIT).message());
    return;
  }
  // Fewer units than allowed may be sent, but the confirmation then uses its own text. With limit
  // 3, two units get the second message and three the first.
  const eMessage message = static_cast<int>(m_characterSelectIdList.size()) >= m_limitSelectNum
                               ? eMessage::POPULAR_VOTE_DECISION_CONFIRM
                               : eMessage::POPULAR_VOTE_LESS_LIMIT_SELCT_UNIT_CONFIRM;
  engine::Ref<PopularVoteView> self(this);
  OpenConfirm(message, [self] {
    if (self != nullptr) self->RequestPopularVote();
  });
}

void PopularVoteView::OpenConfirm(eMessage message, std::function<void()> onDecide) {
  WindowMessagePopupManager::OpenPopularVoteConfirmPopup(cMessageExpand::GetMessage(message), ConfirmSortingOrder,
                                                         std::move(onDecide), nullptr);
}

// Closes the page only when the answer arrives. Until then the page and its selection stay.
void PopularVoteView::RequestPopularVote() {
  engine::Ref<PopularVoteView> self(this);
  Server()->Post(Choices(), [self](const std::vector<pav::api::ResourceDeliverResult>& rewards) {
    if (self == nullptr) return;
    // The rewards come before Close, because OpenRewards reads this page's sorting order.
    self->OpenRewards(rewards);
    self->Close();
  });
}

void PopularVoteView::OpenRewards(const std::vector<pav::api::ResourceDeliverResult>& rewards) {
  std::vector<ServerData::ResultItemData> items;
  // Lists each result and directly after it the results derived from it, at any depth. A with the
  // derived A1, followed by B, gives A, A1, B. A std::function is used so that the lambda can call
  // itself by name.
  std::function<void(const std::vector<pav::api::ResourceDeliverResult>&)> add = [&](const auto& list) {
    for (const auto& result : list) {
      items.emplace_back(result);
      add(result.derived);
    }
  };
  add(rewards);
  // Places the reward window above this page.
  const int order = GetSortingOrderOpt().value_or(0) + RewardOrderStep;
  WindowPageRewardItemViewBase::Open(
      items, WindowPageRewardItemViewBase::ParentType::Main, order, nullptr,
      items.size() < 2 ? eRewardItemViewPopupWindowType::Single : eRewardItemViewPopupWindowType::Multi);
}

void PopularVoteView::OnRankingButton() {
  engine::Ref<PopularVoteView> self(this);
  // Shared by both ways below. It reads the records from the vote state, not from the answer, so
  // it works the same with and without a request.
  auto decide = [self] {
    if (self == nullptr) return;
    const auto& records = VoteState().RankingRecords();
    // A known but empty ranking means that the votes are still being counted, and only a toast is
    // shown.
    if (records.empty()) {
      self->PlayToast(cMessageExpand::GetMessage(eMessage::POPULAR_VOTE_AGGREGATING).message());
      return;
    }
    self->OpenRanking(records);
  };
  // A ranking already in the vote state is shown without asking the server again.
  if (VoteState().RankingRecordList()) {
    decide();
    return;
  }
  Server()->Ranking(decide);
}

void PopularVoteView::OpenRanking(const std::vector<pav::api::VoteRankRecord>& records) {
  PopularVoteRankingView::Open(records, nullptr);
}

// Shows a ranking revision the player has not seen and calls done when its page is closed. It runs
// as a routine and gives up control each frame while it waits.
engine::Routine PopularVoteView::ShowNewRanking(std::function<void()> done) {
  PopularVoteState& state = VoteState();
  // Without a current revision, or with one already recorded, there is nothing to show, but done
  // must still be called so the caller goes on.
  if (!state.CurrentRankingRev || state.CurrentRankingRev == state.RankingRev()) {
    if (done) done();
    co_return;
  }
  // Recorded before the request, so the same revision is not started again, even when the answer
  // brings no records.
  state.SetRankingRev(*state.CurrentRankingRev);
  // The flag is shared with the callback, which may run after the routine has ended and its locals
  // are gone.
  auto answered = std::make_shared<bool>(false);
  Server()->Ranking([answered] { *answered = true; });
  // A failed request never answers; the access layer's error handling ends it (the menu moves on).
  while (!*answered) co_yield nullptr;
  // A copy, because the routine stays suspended over many frames in which the vote state can
  // change.
  const auto records = VoteState().RankingRecords();
  if (!records.empty()) {
    // Two waits follow, first for the page to be created and then for it to be closed. Open also
    // calls this callback when no page could be made, so the second wait ends then too.
    auto closed = std::make_shared<bool>(false);
    auto opening = PopularVoteRankingView::Open(records, [closed] { *closed = true; });
    while (opening != nullptr && opening->IsRunning()) co_yield nullptr;
    while (!*closed && opening != nullptr) co_yield nullptr;
  }
  if (done) done();
}

// ---- ranking

void RankingRankView::Setup(int rank) {
  if (m_rankText != nullptr) m_rankText->SetText(std::to_string(rank));
}

void RankingViewContent::OnCloned(const engine::CloneMap& map) {
  m_icon = map(m_icon);
  for (auto& view : m_rankViews) view = map(view);
  m_nickNameText = map(m_nickNameText);
  m_nameText = map(m_nameText);
  m_rateText = map(m_rateText);
}

// Shows the one view that fits the rank. The last view serves the ranks beyond the list: with four
// views rank 1 uses index 0, while rank 9 gives 8, clamped to 3, and shows the number 9 there. A
// rank of 0 or less falls on index 0.
void RankingViewContent::SetupRank(int rank) {
  if (m_rankViews.empty()) return;
  const int last = static_cast<int>(m_rankViews.size()) - 1;
  const int shown = std::clamp(rank - 1, 0, last);
  for (int i = 0; i <= last; ++i) {
    if (m_rankViews[static_cast<std::size_t>(i)] == nullptr) continue;
    // The other views are switched off each time, because a pooled row may still show the view of
    // its previous rank.
    m_rankViews[static_cast<std::size_t>(i)]->gameObject()->SetActive(i == shown);
  }
  if (m_rankViews[static_cast<std::size_t>(shown)] != nullptr) m_rankViews[static_cast<std::size_t>(shown)]->Setup(rank);
}

void RankingViewContent::Setup(const std::shared_ptr<RankingViewNode>& node) {
  // Without unit data the row is left as it is.
  if (node == nullptr || node->Data == nullptr || node->Data->IconType != PopularVoteIconData::eIconType::Unit) return;
  SetupRank(node->Data->Rank);
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(node->IconKeysData);
  // Null when the icon carries no player record; the texts below are then emptied, so that a
  // reused row does not keep an earlier name.
  auto player = unit != nullptr ? std::dynamic_pointer_cast<PlayerData>(unit->UnitData) : nullptr;
  if (m_nickNameText != nullptr)
    m_nickNameText->SetText("【" + (player != nullptr ? player->Nickname() : std::string()) + "】");
  if (m_nameText != nullptr) m_nameText->SetText(player != nullptr ? player->Name() : std::string());
  // Two decimals are always shown: 12.5 appears as 12.50.
  if (m_rateText != nullptr) m_rateText->SetText(engine::text::Format("{0:F2}", static_cast<double>(node->Data->Rate)));
  if (m_icon != nullptr && node->IconKeysData != nullptr) m_icon->Setup(node->IconKeysData);
}

void PopularVoteRankingView::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_scroll = map(m_scroll);
  m_contentOrigin = map(m_contentOrigin);
}

std::vector<std::shared_ptr<PopularVoteIconData>> PopularVoteRankingView::IconDataOf(
    const std::vector<pav::api::VoteRankRecord>& records) {
  std::vector<std::shared_ptr<PopularVoteIconData>> out;
  for (const auto& record : records) {
    int id = 0;
    // A candidate that is not a known unit is left out. The others keep their ranks, so the list
    // can go from 1 to 3.
    if (!cWalletManager::TryGetUnitIdByRid(record.candidate, id)) continue;
    auto data = std::make_shared<PopularVoteIconData>(PopularVoteIconData::eIconType::Unit, id);
    // The ratio comes in hundredths: 1234 becomes 12.34.
    data->SetRankingData(record.rank, static_cast<float>(record.ratio) / 100.f);
    out.push_back(std::move(data));
  }
  return out;
}

std::shared_ptr<CoroutineRunner> PopularVoteRankingView::Open(const std::vector<pav::api::VoteRankRecord>& records,
                                                              std::function<void()> closeCallback) {
  // Converted before the page is created, so the caller's records need not live until then.
  const auto data = IconDataOf(records);
  // The returned routine covers only the creation of the page; the close is reported through
  // closeCallback.
  return WindowPageManager::CreateWindowAsync<PopularVoteRankingView>(
      PrefabPath, [data, closeCallback](engine::Ref<PopularVoteRankingView> view) {
        if (view == nullptr) {
          // Not made: the caller waiting for the close goes on.
          if (closeCallback) closeCallback();
          return;
        }
        // Registered before the page opens, so even an immediate close is reported.
        if (closeCallback) view->AddFinishCloseFunction(closeCallback);
        view->Setup(data);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(view.get()), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        }
      });
}

void PopularVoteRankingView::Setup(const std::vector<std::shared_ptr<PopularVoteIconData>>& iconDataList) {
  if (m_contentOrigin == nullptr || m_scroll == nullptr) {
    engine::Debug::LogError("popular vote: the ranking has no list or row template");
    return;
  }
  // The row template stays hidden; only its copies are shown.
  m_contentOrigin->gameObject()->SetActive(false);
  float height = 0.f;
  // The row height comes from the template and the width from the list's content area. Either
  // stays 0 when its rectangle is missing.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(m_contentOrigin->transform())) height = rect->rect().height;
  float width = 0.f;
  if (auto content = m_scroll->GetContent()) width = content->rect().width;
  m_scrollNodeList.clear();
  for (const auto& data : iconDataList) {
    auto icon =
        std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePlayerData(data->Id), data->Id);
    // Each node carries its size, so the scroll has it without a row having been made.
    m_scrollNodeList.push_back(std::make_shared<RankingViewNode>(data, icon, engine::Vector2{width, height}));
  }
  engine::Ref<cPoolingScroll> scroll = m_scroll;
  engine::Ref<RankingViewContent> origin = m_contentOrigin;
  // Called when the scroll needs another row. The scroll and the template are captured as
  // references and tested, since the page may be closed by then.
  m_scroll->ContentCreateFunc = [scroll, origin]() -> cPoolingScroll::ContentRef {
    if (scroll == nullptr || origin == nullptr) return nullptr;
    engine::Ref<engine::RectTransform> content = scroll->GetContent();
    engine::Ref<RankingViewContent> row =
        engine::Instantiate(origin, content != nullptr ? content.get() : origin->transform()->parent());
    if (row == nullptr) return nullptr;
    // The copy takes over the template's inactive state and must be switched on.
    row->gameObject()->SetActive(true);
    return cPoolingScroll::ContentRef(row.get());
  };
  // Fills a row for the node it now stands for. Rows are reused, so this can run many times for
  // one row; pairs of another type are ignored.
  m_scroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<RankingViewContent>(content);
    auto entry = std::dynamic_pointer_cast<RankingViewNode>(node);
    if (row != nullptr && entry != nullptr) row->Setup(entry);
  };
  // Comes last, so that both functions and the nodes are in place when the scroll starts to build
  // rows.
  m_scroll->Setup(m_scrollNodeList);
}

// Ties the names used in UI templates to members and button handlers. It must run before a vote
// template is built, and a name changed here must be changed in the templates as well.
void RegisterVoteTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = PopularVoteCharacterSlot;
    engine::ComponentRegistry::Register<T>("PopularVoteCharacterSlot",
                                           {Member<T>("icon", &T::Icon), Member<T>("empty", &T::Empty)});
  }
  {
    using T = PopularVoteView;
    engine::ComponentRegistry::Register<T>(
        "PopularVoteView",
        {Members<T>("characterSlots", &T::m_characterSlots), Member<T>("characterScrollView", &T::m_characterScrollView),
         Member<T>("decisionButton", &T::m_decisionButton), Member<T>("resetButton", &T::m_resetButton),
         Member<T>("fastToast", &T::m_fastToast), Member<T>("periodText", &T::m_periodText),
         Member<T>("limitSelectCharaText", &T::m_limitSelectCharaText)});
    // Handlers are entered one by one under a name, so a template button reaches a method only
    // through an entry like these.
    Allow<T>("Vote.View.OnDecisionButton", [](T& c) { c.OnDecisionButton(); });
    Allow<T>("Vote.View.OnResetButton", [](T& c) { c.OnResetButton(); });
    Allow<T>("Vote.View.OnRankingButton", [](T& c) { c.OnRankingButton(); });
    Allow<T>("Vote.View.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = RankingRankView;
    engine::ComponentRegistry::Register<T>("RankingRankView", {Member<T>("rankText", &T::m_rankText)});
  }
  {
    using T = RankingViewContent;
    engine::ComponentRegistry::Register<T>(
        "RankingViewContent", {Member<T>("icon", &T::m_icon), Members<T>("rankViews", &T::m_rankViews),
                               Member<T>("nickNameText", &T::m_nickNameText), Member<T>("nameText", &T::m_nameText),
                               Member<T>("rateText", &T::m_rateText)});
  }
  {
    using T = PopularVoteRankingView;
    engine::ComponentRegistry::Register<T>(
        "PopularVoteRankingView", {Member<T>("scroll", &T::m_scroll), Member<T>("contentOrigin", &T::m_contentOrigin)});
    Allow<T>("Vote.Ranking.OnCloseButton", [](T& c) { c.Close(); });
  }
}
