/*
 * Fills and opens the event character's growth list, growth reward and character reward popups.
 * The openers create a window asynchronously, and the callback sets it up before opening the page,
 * because the reward popups draw their standing picture from what Setup stored when the page
 * starts to open. Rows are copies of a template row that is switched on for the copying and hidden
 * afterwards. The registration at the end ties template names to members and button handlers, and
 * has to run before windows are created from the prefabs.
 */
#include "events/growth/EventCharacterGrowthPopups.h"

#include <algorithm>
#include <cstdlib>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// Resource id 0 stands for no unit and draws nothing. Setup gives the picture its resource and
// sorting order, so it comes before CreateCharacter.
void ShowStanding(const engine::Ref<StandingPicture>& picture, int resourceId, int order) {
  if (picture == nullptr || resourceId == 0) return;
  picture->Setup(resourceId, CharacterType::DrawIllust::Normal, order);
  picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

int CanvasOrder(const engine::Ref<engine::Canvas>& canvas) { return canvas != nullptr ? canvas->sortingOrder() : 0; }

// The reward popups open over the Main parent, while the growth list opener uses State.
void OpenOverMain(engine::Ref<WindowPage> page) {
  if (auto manager = WindowPageManager::Instance()) {
    manager->OpenPage(std::move(page), WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  }
}

}  // namespace

// ---- list

void EventCharacterGrowthListContent::Setup(bool isClear, const EventCharacterGrowthData& growthData) {
  if (m_text != nullptr) m_text->SetText(growthData.list_text);
  if (m_startValueText != nullptr) m_startValueText->SetText(std::to_string(growthData.star_count));
  SetupClearGrowth(isClear);
}

// isClear means the row is free of its cover, not that its goal is cleared: the list passes true
// while the star total is below the row's star count.
void EventCharacterGrowthListContent::SetupClearGrowth(bool isClear) {
  if (m_cover != nullptr) m_cover->SetActive(!isClear);
}

// The mapping swaps each reference for its counterpart in the clone, so that the clone does not
// work on the source's objects. A new reference member bound by the template needs its own line
// here.
void EventCharacterGrowthListPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_originalContent = map(m_originalContent);
  m_contentParent = map(m_contentParent);
}

// Takes the stars from the chapter's event quests, by way of the overload that is given the quests
// themselves.
void EventCharacterGrowthListPopup::Setup(int, int chapterId,
                                          const std::vector<const EventCharacterGrowthData*>& growthDataList,
                                          bool enableSort) {
  Setup(QuestDataBase::Instance()->GetQuestFromChapter(eQuestCategory::Event, chapterId), growthDataList, enableSort);
}

// Drops null rows, so callers can dereference each result. A row counts as reached once the total
// equals its star count: 15 stars reach a row needing 15.
std::vector<const EventCharacterGrowthData*> EventCharacterGrowthListPopup::Ordered(
    const std::vector<const EventCharacterGrowthData*>& rows, int starTotal, bool enableSort) {
  std::vector<const EventCharacterGrowthData*> out;
  for (const auto* row : rows) {
    if (row != nullptr) out.push_back(row);
  }
  if (enableSort) {
    // The partition is stable, so both groups keep their table order: with 15 stars, rows needing
    // 10, 30 and 20 come out as 30, 20, 10.
    std::stable_partition(out.begin(), out.end(),
                          [starTotal](const EventCharacterGrowthData* row) { return starTotal < row->star_count; });
  }
  return out;
}

void EventCharacterGrowthListPopup::Setup(const std::vector<QuestData>& questDataArray,
                                          const std::vector<const EventCharacterGrowthData*>& growthDataList,
                                          bool enableSort) {
  int stars = 0;
  // The star total is the sum of the quests' ranks. Without quests it is 0, so a row needing one
  // star or more is not reached.
  for (const QuestData& quest : questDataArray) stars += quest.Rank();
  if (m_originalContent == nullptr) {
    engine::Debug::LogError("growth list: the popup has no row template");
    return;
  }
  // The copies are taken from a template that is switched on. It is hidden again after the loop,
  // so that it does not show as a row of its own.
  m_originalContent->gameObject()->SetActive(true);
  // Without a bound content parent the rows go beside the template.
  engine::Transform* parent = m_contentParent != nullptr ? m_contentParent.get() : m_originalContent->transform()->parent();
  m_rows.clear();
  for (const auto* row : Ordered(growthDataList, stars, enableSort)) {
    engine::Ref<EventCharacterGrowthListContent> content = engine::Instantiate(m_originalContent, parent);
    if (content == nullptr) continue;
    // The cover lies on the rows already reached.
    content->Setup(stars < row->star_count, *row);
    m_rows.push_back(content);
  }
  m_originalContent->gameObject()->SetActive(false);
}

void EventCharacterGrowthListPopup::TestOpenEventCharacterGrowthRewardPopup(
    const std::vector<const EventCharacterGrowthData*>& rows) {
  WindowPageManager::CreateWindowAsync<EventCharacterGrowthRewardPopup>(
      RewardPrefabPath, [rows](engine::Ref<EventCharacterGrowthRewardPopup> popup) {
        if (popup == nullptr) return;
        // First takes the picture's unit from the first row, where the result summary's opener
        // asks for the last.
        popup->Setup(rows, EventCharacterGrowthRewardPopup::ViewListOrder::First);
        OpenOverMain(engine::Ref<WindowPage>(popup.get()));
      });
}

// ---- rewards

void EventCharacterGrowthRewardPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_unitStandingPicture = map(m_unitStandingPicture);
  m_originalContent = map(m_originalContent);
  m_contentParent = map(m_contentParent);
  m_canvasOrder = map(m_canvasOrder);
}

// The reward id is tried as a unit first and then through TryGetBomIdByRid. A row whose reward is
// empty or matches neither falls back to its card id.
std::shared_ptr<PlayerData> EventCharacterGrowthRewardPopup::GetRewardUnitData(const EventCharacterGrowthData& growthData) {
  if (!growthData.reward.empty()) {
    int id = 0;
    if (cWalletManager::TryGetUnitIdByRid(growthData.reward, id)) return GameDataBuilders::CreatePlayerData(id);
    if (cWalletManager::TryGetBomIdByRid(growthData.reward, id)) return GameDataBuilders::CreateBomData(id);
  }
  return GameDataBuilders::CreatePlayerData(growthData.card_id);
}

void EventCharacterGrowthRewardPopup::Setup(const std::vector<const EventCharacterGrowthData*>& growthDataList,
                                            ViewListOrder order) {
  std::vector<const EventCharacterGrowthData*> rows;
  for (const auto* row : growthDataList) {
    if (row != nullptr) rows.push_back(row);
  }
  // front and back below need at least one row. With none, the unit and the row list stay as they
  // were.
  if (rows.empty()) return;
  // The unit is chosen before the template check, so the picture can still be drawn when the popup
  // has no row template.
  m_unit = GetRewardUnitData(order == ViewListOrder::First ? *rows.front() : *rows.back());
  if (m_originalContent == nullptr) return;
  m_originalContent->gameObject()->SetActive(true);
  engine::Transform* parent = m_contentParent != nullptr ? m_contentParent.get() : m_originalContent->transform()->parent();
  for (const auto* row : rows) {
    if (auto content = engine::Instantiate(m_originalContent, parent)) content->Setup(row->get_text);
  }
  m_originalContent->gameObject()->SetActive(false);
}

// With a single row, First and Last would pick the same unit. Setup stores no pointer to the row,
// so it only has to live for the length of the call.
void EventCharacterGrowthRewardPopup::SetupSingle(const EventCharacterGrowthData& growthData) {
  Setup({&growthData}, ViewListOrder::First);
}

// Setup must have run by now, as it chooses the unit. Without one the id is 0 and the popup opens
// with no picture.
void EventCharacterGrowthRewardPopup::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  ShowStanding(m_unitStandingPicture, m_unit != nullptr ? m_unit->ResourceId() : 0, CanvasOrder(m_canvasOrder));
}

void EventCharacterRewardPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_canvas = map(m_canvas);
  m_unitStandingPicture = map(m_unitStandingPicture);
  m_text = map(m_text);
}

void EventCharacterRewardPopup::Setup(const std::string& resourceId, const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
  int card = 0;
  // A known unit id leads to that unit's own resource id, which need not be the number in the
  // text.
  if (cWalletManager::TryGetUnitIdByRid(resourceId, card)) {
    auto unit = GameDataBuilders::CreatePlayerData(card);
    m_resourceId = unit != nullptr ? unit->ResourceId() : 0;
  } else {
    // Other text is read as a plain number. atoi gives 0 when the text does not start with one, as
    // with unit.card.1001 if no unit is found for it, and then no picture is drawn.
    m_resourceId = std::atoi(resourceId.c_str());
  }
}

void EventCharacterRewardPopup::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  // The canvas order is read when the page starts to open, not in Setup.
  ShowStanding(m_unitStandingPicture, m_resourceId, CanvasOrder(m_canvas));
}

// ---- result summary

void EventRewardResultNeighbours::OpenUnitDetail(std::shared_ptr<PlayerData>) {
  engine::Debug::LogWarning("result: the unit detail window sits in front of the event popups");
}

void EventCharacterGrowthListOpener::Open(const std::vector<QuestData>& quests,
                                          const std::vector<const EventCharacterGrowthData*>& rows, bool sort) {
  // The callback can run after Open has returned, so it captures copies. The copied row list still
  // holds raw pointers, so the rows themselves must stay alive until the popup has been filled.
  WindowPageManager::CreateWindowAsync<EventCharacterGrowthListPopup>(
      EventCharacterGrowthListPopup::PrefabPath,
      [quests, rows, sort](engine::Ref<EventCharacterGrowthListPopup> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (popup == nullptr || pages == nullptr) return;
        popup->Setup(quests, rows, sort);
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::State);
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void EventRewardResultNeighbours::OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records,
                                                             bool single, std::function<void()> closed) {
  WindowPageManager::CreateWindowAsync<EventCharacterGrowthRewardPopup>(
      EventCharacterGrowthListPopup::RewardPrefabPath,
      [records, single, closed](engine::Ref<EventCharacterGrowthRewardPopup> popup) {
        if (popup == nullptr) {
          // Not made: the summary goes on.
          if (closed) closed();
          return;
        }
        // Single mode needs a first record that is not null. Otherwise the whole list goes to
        // Setup, which skips nulls and, with Last, shows the unit of the last row left.
        if (single && !records.empty() && records.front() != nullptr) {
          popup->SetupSingle(*records.front());
        } else {
          popup->Setup(records, EventCharacterGrowthRewardPopup::ViewListOrder::Last);
        }
        // The function is added before the page opens and runs when the close has finished. An
        // empty one is not added.
        if (closed) popup->AddFinishCloseFunction(closed);
        OpenOverMain(engine::Ref<WindowPage>(popup.get()));
      });
}

void EventRewardResultNeighbours::OpenCharacterReward(const std::string& rid, const std::string& text,
                                                      std::function<void()> closed) {
  WindowPageManager::CreateWindowAsync<EventCharacterRewardPopup>(
      EventCharacterRewardPopup::PrefabPath, [rid, text, closed](engine::Ref<EventCharacterRewardPopup> popup) {
        if (popup == nullptr) {
          // With no popup there is no close to wait for, so closed runs here; otherwise the caller
          // would not hear back.
          if (closed) closed();
          return;
        }
        popup->Setup(rid, text);
        if (closed) popup->AddFinishCloseFunction(closed);
        OpenOverMain(engine::Ref<WindowPage>(popup.get()));
      });
}

// The strings are the names the templates use. A C++ member can be renamed freely, but a changed
// string no longer matches the prefabs and leaves its member unbound.
void RegisterCharacterGrowthTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = EventCharacterGrowthListContent;
    // Setup checks each of these parts for null, so a row template may do without some of them.
    engine::ComponentRegistry::Register<T>(
        "EventCharacterGrowthListContent",
        {Member<T>("startValueText", &T::m_startValueText), Member<T>("text", &T::m_text), Member<T>("cover", &T::m_cover)});
  }
  {
    using T = EventCharacterGrowthListPopup;
    engine::ComponentRegistry::Register<T>(
        "EventCharacterGrowthListPopup",
        {Member<T>("originalContent", &T::m_originalContent), Member<T>("contentParent", &T::m_contentParent)});
    // Lets a template's button reach Close by this name. The reward popups get the same kind of
    // entry, and closing them that way leads on to the finish functions their openers added.
    Allow<T>("Event.GrowthList.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = EventCharacterGrowthRewardContent;
    engine::ComponentRegistry::Register<T>("EventCharacterGrowthRewardContent", {Member<T>("text", &T::m_text)});
  }
  {
    using T = EventCharacterGrowthRewardPopup;
    engine::ComponentRegistry::Register<T>(
        "EventCharacterGrowthRewardPopup",
        {Member<T>("unitStandingPicture", &T::m_unitStandingPicture), Member<T>("originalContent", &T::m_originalContent),
         Member<T>("contentParent", &T::m_contentParent), Member<T>("canvasOrder", &T::m_canvasOrder)});
    Allow<T>("Event.GrowthReward.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = EventCharacterRewardPopup;
    // The canvas here has the same use as canvasOrder in the growth reward popup: the standing
    // picture takes its sorting order from it.
    engine::ComponentRegistry::Register<T>(
        "EventCharacterRewardPopup",
        {Member<T>("canvas", &T::m_canvas), Member<T>("unitStandingPicture", &T::m_unitStandingPicture),
         Member<T>("text", &T::m_text)});
    Allow<T>("Event.CharacterReward.OnCloseButton", [](T& c) { c.Close(); });
  }
}
