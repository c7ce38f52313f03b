/*
 * Fills the two dungeon lists, builds the key counters for the header and picks the first
 * selection. Setup stores the quests in the two placement data objects, and the other methods read
 * them back through NormalQuests and PremiumQuests. The counters are made in Setup, given to the
 * header when the page starts to open and let go when it starts to close, while wallet updates
 * refresh them in between. A tap in one list clears the selection in the other, so the two behave
 * as one choice.
 */
#include "quest/pages/dungeon/cQuestStatePageDungeon.h"

#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "home/cHeader.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/cQuestMapDetail.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

void cQuestStatePageDungeon::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  // Without the mapping a cloned page would go on using the list and the counter origin of the
  // page it was cloned from.
  m_premiumScrollView = map(m_premiumScrollView);
  m_costKeyViewOrigin = map(m_costKeyViewOrigin);
}

void cQuestStatePageDungeon::Start() {
  cQuestStatePageBase::Start();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return;
  engine::Ref<cQuestStatePageDungeon> self(this);
  wallets->SubScribe(
      [self](const cWalletManager::Batch& batch) {
        // The subscription can outlive the page, so the callback goes through a Ref, which reads
        // null after the page is destroyed.
        if (self != nullptr) self->NotificateWallet(batch);
      },
      this);
}

// Before the first Setup the array is unset and reads as an empty list.
std::vector<QuestData> cQuestStatePageDungeon::NormalQuests() const {
  return m_normalPlacementData->QuestDataArray.value_or(std::vector<QuestData>{});
}

std::vector<QuestData> cQuestStatePageDungeon::PremiumQuests() const {
  return m_premiumPlacementData->QuestDataArray.value_or(std::vector<QuestData>{});
}

void cQuestStatePageDungeon::Setup(int, int questId, engine::Ref<cHeader> header) {
  m_header = std::move(header);
  const QuestDataBase& quests = *QuestDataBase::Instance();
  // 1.
  m_normalPlacementData->QuestDataArray = quests.GetQuest(eQuestCategory::NormalDungeon);
  m_premiumPlacementData->QuestDataArray = quests.GetQuest(eQuestCategory::PremiumDungeon);
  const std::vector<QuestData> normal = NormalQuests();
  const std::vector<QuestData> premium = PremiumQuests();
  // Normal quests come first and premium ones after them; the counters below follow the same
  // order.
  m_quests = normal;
  m_quests.insert(m_quests.end(), premium.begin(), premium.end());
  // 2. A set-up again starts from new counters.
  m_costKeyViews.DestroyViews();
  // Quests sharing a key share a counter: two normal quests using red and a premium one using blue
  // give two counters, red then blue. Quests without a consumption item add none.
  for (const std::vector<QuestData>* list : {&normal, &premium}) {
    for (const QuestData& quest : *list)
      if (auto item = quest.ConsumptionItem()) m_costKeyViews.Add(m_costKeyViewOrigin, item->first, item->second);
  }
  if (m_costKeyViewOrigin != nullptr) m_costKeyViewOrigin->gameObject()->SetActive(false);
  // 3.
  if (!m_headerHooksAdded) {
    // The hooks are added once per page, however often Setup runs. They read m_header and
    // m_costKeyViews when they fire, so they use the values of the latest Setup.
    m_headerHooksAdded = true;
    engine::Ref<cQuestStatePageDungeon> self(this);
    AddStartOpenFunction([self] {
      if (self != nullptr && self->m_header != nullptr) self->m_header->AddAdvanceView(self->m_costKeyViews.Objects());
    });
    AddStartCloseFunction([self] {
      if (self == nullptr) return;
      if (self->m_header != nullptr) self->m_header->RemoveAdvanceView();
      // Clear and not DestroyViews, because the header destroys the objects it was given; dropping
      // the entries keeps the next Setup from destroying them a second time.
      self->m_costKeyViews.Clear();
    });
  }
  // 4.
  PlacementQuestIcon(m_normalPlacementData, m_premiumPlacementData);
  // 5.
  m_selectedQuest.reset();
  // The normal list is searched first, and the premium list only when it has no match. An id found
  // in neither, such as 0, falls through to SetupFirstSelect.
  for (const QuestData& quest : normal)
    if (!m_selectedQuest && quest.Id() == questId) m_selectedQuest = quest;
  if (m_selectedQuest) {
    if (m_scrollView != nullptr) m_scrollView->Select(*m_selectedQuest);
  } else {
    for (const QuestData& quest : premium)
      if (!m_selectedQuest && quest.Id() == questId) m_selectedQuest = quest;
    if (m_selectedQuest) {
      if (m_premiumScrollView != nullptr) m_premiumScrollView->Select(*m_selectedQuest);
    } else {
      SetupFirstSelect();
    }
  }
  // 6.
  engine::Ref<TemporaryData> scratch = TemporaryData::Instance();
  if (scratch == nullptr) return;
  // The notice needs both the acquired flag and a quest to name.
  if (scratch->CheckAfterAcquiredUniqueSubSkill() && scratch->CheckQuest && scratch->CheckQuest->Quest()) {
    const std::string name = scratch->CheckQuest->Quest()->Name();
    WindowPopupPage::Open(cMessageExpand::GetMessage(eMessage::GET_QUEST_SSR_SUBSKILL, {name}), WindowPopupPage::Ok,
                          [](engine::Ref<WindowPopupPage> page) {
                            engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
                            if (page == nullptr || pages == nullptr) return;
                            pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                                            WindowPageManager::ParentType::Main);
                          });
  }
  // Runs whether or not the notice was opened, so the state of one sortie is not carried into the
  // next Setup.
  scratch->CheckQuestClear();
}

void cQuestStatePageDungeon::SetupFirstSelect() {
  if (m_scrollView != nullptr) m_scrollView->FirstSelect();
}

void cQuestStatePageDungeon::PlacementQuestIcon(std::shared_ptr<QuestViewController::AddInfo> normalData,
                                                std::shared_ptr<QuestViewController::AddInfo> premiumData) {
  engine::Ref<cQuestStatePageDungeon> self(this);
  // Builds the tap handler for one list. The flag tells which list was tapped, and the handler
  // deselects the other: tapped(false) belongs to the normal list and clears the premium one. Taps
  // during closing are ignored.
  const auto tapped = [self](bool premium) {
    return [self, premium](const std::shared_ptr<cQuestContentData>& content) {
      if (self == nullptr || self->IsClosing() || content == nullptr) return;
      const engine::Ref<QuestViewController>& other = premium ? self->m_scrollView : self->m_premiumScrollView;
      if (other != nullptr) other->AllUnSelect();
      self->SetupQuestDetail(content->Data, nullptr);
    };
  };
  // The actions go into the placement data before SetData passes it to the lists.
  if (normalData != nullptr) normalData->QuestStartAction = tapped(false);
  if (premiumData != nullptr) premiumData->QuestStartAction = tapped(true);
  if (m_scrollView != nullptr) {
    m_scrollView->Setup(nullptr);
    m_scrollView->SetData(normalData);
  }
  if (m_premiumScrollView != nullptr) {
    m_premiumScrollView->Setup(nullptr);
    m_premiumScrollView->SetData(premiumData);
  }
}

void cQuestStatePageDungeon::QuestDetailSetting(engine::Ref<cQuestMapDetail> detail) {
  if (detail == nullptr) return;
  const std::optional<QuestData>& shown = detail->QuestData_();
  const bool normal = shown && shown->Category() == eQuestCategory::NormalDungeon;
  // Shifting stays within the list of the shown quest. A detail without a quest counts as not
  // normal and gets the premium list.
  engine::Ref<QuestViewController> view = normal ? m_scrollView : m_premiumScrollView;
  if (view == nullptr) return;
  detail->SetupShiftFunc(view->CanShift(), [view](const QuestData& current, int shift) -> std::optional<QuestData> {
    return view != nullptr ? view->GetShiftData(current, shift) : std::nullopt;
  });
}

void cQuestStatePageDungeon::JumpToDeck(int questId) {
  std::optional<QuestData> quest;
  // An id below 1 means the quest Setup selected; if there is none, nothing starts.
  if (questId < 1) {
    quest = m_selectedQuest;
  } else {
    for (const std::vector<QuestData>& list : {NormalQuests(), PremiumQuests()})
      for (const QuestData& q : list)
        if (!quest && q.Id() == questId) quest = q;
  }
  if (!quest) return;
  if (m_scrollView != nullptr) m_scrollView->Select(*quest);
  engine::Ref<cQuestStatePageDungeon> self(this);
  StartQuest(
      *quest, false, false,
      [self](const QuestData& q) {
        if (self != nullptr && !self->IsClosing()) self->SetupQuestDetail(q);
      },
      false);
}

// True only when this skip won the sub-skill: a premium dungeon that lacked it in beforeQuestData
// and has it in the database now. One already owned before gives false, so the scenario does not
// play again.
bool cQuestStatePageDungeon::CanPlayScenario(const ServerData::SkipQuestResponseData&, const QuestData& beforeQuestData) {
  if (beforeQuestData.Category() != eQuestCategory::PremiumDungeon) return false;
  if (beforeQuestData.IsAcquiredUniqueSubSkill()) return false;
  const QuestData after = QuestDataBase::Instance()->GetDataFromId(beforeQuestData.Id());
  return after.IsValid() && after.IsAcquiredUniqueSubSkill();
}

// The batch is ignored; each counter reads its current count anew.
void cQuestStatePageDungeon::NotificateWallet(const std::vector<cWalletDataPtr>&) { m_costKeyViews.Refresh(); }
