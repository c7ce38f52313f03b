/*
 * Fills the unit and the NPC tab and reacts to the icons and buttons in them. On both tabs the
 * icon data goes to the character list first, then an initial icon is picked from what the list
 * offers, and the select method builds the episodes, the standing picture and the remembered id
 * from it. Finishing a story calls a refresh method that replaces the selected icon's data and
 * rebuilds the rows. The profile and status buttons open pages that step through the same unit
 * icons, and closing the detail page carries its last unit back into the list.
 */
#include <algorithm>
#include <set>
#include <string>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PictureBookData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryPageStateCharacter.h"
#include "story/pages/StoryPageStateDetail.h"
#include "story/pages/StoryScrollView.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataNpc.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

namespace {

// Gives null for an NPC icon as well as for a null pointer, so callers need a single check.
std::shared_ptr<cIconKeysDataUnit> StoryListAsUnit(const cIconKeysDataPtr& icon) {
  return std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
}

// A unit without a picture book entry counts as visible; it is hidden when an entry exists and
// says so.
bool StoryListPictureHidden(const CharacterDataBase& unit) {
  const std::optional<PictureBookData> entry = PictureBookData::GetPictureBookData(unit.PictureTextId());
  return entry.has_value() && entry->IsHide;
}

}  // namespace

// ---- unit tab

std::vector<cIconKeysDataPtr> StoryPageStateCharacter::GetUnitIconData() const {
  // Owned units come first, one icon per inventory entry, so two copies of a card give two icons.
  // After them come the cards the account does not own, under made-up ids above the inventory ids.
  // With inventory ids 3 and 9 the first such card gets 10 and the next 11. These ids depend on
  // the inventory at the time of the call, so they are no lasting key for a card.
  const UserData& user = *UserData::Instance();
  int nextId = FirstNotOwnedIconId();
  std::vector<cIconKeysDataPtr> owned;
  std::set<int> ownedCards;
  for (int invId : user.GetAllPossUnitInvIds()) {
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit == nullptr) continue;
    // The card is noted before the hidden check. Otherwise a hidden owned unit would be taken for
    // one not owned in the loop below.
    ownedCards.insert(unit->Id());
    if (StoryListPictureHidden(*unit)) continue;
    owned.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unit, invId));
  }
  std::vector<cIconKeysDataPtr> out = std::move(owned);
  for (const std::shared_ptr<const cUnitCard>& card : GameDataFactory::Instance()->UnitCards()) {
    if (card == nullptr || card->type == CardType::Token || ownedCards.count(card->id) != 0) continue;
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePlayerData(card->id);
    if (unit == nullptr) continue;
    // The id is used up even when the picture turns out to be hidden, so hiding a card does not
    // shift the ids of those after it.
    const int id = nextId++;
    if (StoryListPictureHidden(*unit)) continue;
    out.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unit, id));
  }
  return out;
}

void StoryPageStateCharacter::SetupUnitScrollView() {
  for (const engine::Ref<engine::GameObject>& obj : {m_profileButton, m_statusButton}) {
    if (obj != nullptr) obj->SetActive(true);
  }
  if (m_storyScrollView != nullptr) m_storyScrollView->gameObject()->SetActive(true);
  if (m_characterScrollView == nullptr) return;
  m_characterScrollView->gameObject()->SetActive(true);
  engine::Ref<StoryPageStateCharacter> self(this);
  HomeSummonIconController::AddInfo addInfo;
  addInfo.IconData = GetUnitIconData();
  // The callbacks are kept by the list and may run late, so they go through a reference to the
  // page and test it first.
  addInfo.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->SelectUnitIcon(icon);
  };
  addInfo.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->UnitIconDraw(icon);
  };
  addInfo.IconTypes = UnitIconTypes;
  // Under the Acquired sort this drops units that are not owned; if the page is gone nothing is
  // dropped.
  addInfo.DropoffFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsDropOffUnit(icon); };
  m_characterScrollView->SetData(addInfo, false);
  // The initial choice must follow SetData, because its candidates are read back from the list.
  SetInitialSelectedUnitIcon(StateData().storyTargetId);
}

bool StoryPageStateCharacter::IsNotPosessUnit(const cIconKeysDataPtr& iconData, bool considerSortType) const {
  if (!considerSortType || m_characterScrollView == nullptr) return false;
  const std::shared_ptr<ISearchContext> context = m_characterScrollView->SearchContext();
  if (context == nullptr || context->SortOption() == nullptr) return false;
  if (!context->SortOption()->IsEnabledItem(Filter::SortTypeName(eSortType::Acquired))) return false;
  const auto unit = StoryListAsUnit(iconData);
  // The made-up ids lie above the largest inventory id, so the ownership check by id tells both
  // kinds of icon apart.
  return unit != nullptr && !UserData::Instance()->IsPosessUnit(unit->Id);
}

// Called by the list for an icon being drawn. Ownership sets the color effectiveness, and the
// footer pairs the story reward counter with the info of the current main sort type, or of None
// when there is no search context.
void StoryPageStateCharacter::UnitIconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto unit = StoryListAsUnit(icon->Data());
  engine::Ref<UnitIcon> view = engine::RefCast<UnitIcon>(icon->GetIcon());
  if (unit == nullptr || view == nullptr || unit->IconType() != eIconType::UnitList) return;
  const UserData& user = *UserData::Instance();
  view->UpdateIconText(false, eRightTopText::None);
  view->DrawNewObject(unit->IsNewface(user));
  view->DrawLockObject(user.IsLocked(unit->Id));
  icon->SetColorEffectiveness(user.IsPosessUnit(unit->Id));
  eSortType sortType = eSortType::None;
  if (m_characterScrollView != nullptr) {
    const std::shared_ptr<ISearchContext> context = m_characterScrollView->SearchContext();
    if (context != nullptr && context->SortOption() != nullptr) sortType = context->SortOption()->MainSortType();
  }
  view->ShowFooterStatus(eUnitIconFaceType::StoryRewardCounter, cSortTypeExpand::GetIconInfo(sortType));
}

// A non-zero target wins over the id remembered for the tab, and the first candidate is the
// fallback for both. With target 0, remembered id 12 and candidates 3 and 9, nothing matches and 3
// is chosen. Ids here are icon ids, that is inventory ids or made-up ones, not card ids.
void StoryPageStateCharacter::SetInitialSelectedUnitIcon(int targetUnitId) {
  std::vector<std::shared_ptr<cIconKeysDataUnit>> candidates = SelectableUnitIcons();
  const int wanted = targetUnitId != 0 ? targetUnitId : SelectedCharacterId(MainState::Unit);
  std::shared_ptr<cIconKeysDataUnit> chosen;
  for (const auto& icon : candidates) {
    if (icon->Id == wanted) {
      chosen = icon;
      break;
    }
  }
  if (chosen == nullptr && !candidates.empty()) chosen = candidates.front();
  // Without candidates the remembered id becomes 0, and SelectUnitIcon then returns at once on the
  // null icon, leaving the page without a selection.
  m_selectCharacterId[MainState::Unit] = chosen != nullptr ? chosen->Id : 0;
  SelectUnitIcon(chosen);
}

std::vector<std::shared_ptr<cIconKeysDataUnit>> StoryPageStateCharacter::SelectableUnitIcons() const {
  if (m_characterScrollView == nullptr) return {};
  std::vector<std::shared_ptr<cIconKeysDataUnit>> icons = m_characterScrollView->GetSelectableIcons<cIconKeysDataUnit>();
  // The list can offer entries of other icon types; the pages opened from here step through unit
  // icons alone.
  std::erase_if(icons,
                [](const std::shared_ptr<cIconKeysDataUnit>& icon) { return icon->IconType() != eIconType::UnitList; });
  return icons;
}

void StoryPageStateCharacter::SelectUnitIcon(const cIconKeysDataPtr& iconKeyData) {
  const auto unit = StoryListAsUnit(iconKeyData);
  if (unit == nullptr || unit->UnitData == nullptr) return;
  // Stored before the detail page is opened, because OpenCharacterDetail takes its unit from this
  // field.
  m_selectUnit = unit;
  // Choosing an icon that is already marked as selected opens its detail page. The flag has to be
  // read before SelectIcon is called further down. The method then goes on and rebuilds the
  // episodes as for a first choice.
  if (unit->Selected) {
    CheckToastActiveAndHideToastObject();
    OpenCharacterDetail();
  }
  // Stories are looked up by card id, so a unit that is not owned has its families too. The
  // refresh callbacks below keep a copy of this grouping and rebuild the rows from it without
  // another lookup.
  const StoryDataBaseTables::GroupedFamilies families =
      StoryDataBaseTables::ConvertStoryData(StoryDataBaseTables::Instance()->GetUnitStoryFamily(unit->UnitData->Id()));
  engine::Ref<StoryPageStateCharacter> self(this);
  if (m_storyScrollView != nullptr) {
    engine::Ref<ToastFastObject> toast = m_fastToast;
    engine::Ref<StoryScrollView> list = m_storyScrollView;
    // Runs for a created row: it applies the lock handling for this unit and then updates the
    // tab's attention mark. The callbacks are set before CreateStoryContent so that the rows built
    // there get those of the new unit, not of the previous one.
    m_storyScrollView->CreateStoryContentAction = [self, list, unit, toast](engine::Ref<StoryScrollViewContentBase> row) {
      if (list != nullptr) list->UnitStoryLockAction(row, unit, toast);
      if (self != nullptr) self->SetupAttentionIcon(ToggleButtonID::Unit);
    };
    m_storyScrollView->PlayCompleteAction = [self, families] {
      if (self != nullptr) self->RefreshUnit(families);
    };
    // Does the same as after playing, but hides a toast still on screen first.
    m_storyScrollView->ReSetupAction = [self, families] {
      if (self == nullptr) return;
      self->CheckToastActiveAndHideToastObject();
      self->RefreshUnit(families);
    };
    m_storyScrollView->CreateStoryContent(families);
    m_storyScrollView->gameObject()->SetActive(true);
  }
  if (m_characterScrollView != nullptr) m_characterScrollView->SelectIcon(unit);
  SetupStandUnit(unit->UnitData->ResourceId(), CharacterType::DrawIllust::Normal, 0);
  AddSelectId(MainState::Unit, unit->Id);
}

// Rebuilds the selected unit's icon from current account data, then the rows and the mark. The
// icon keeps its id, so the remembered choice still matches. The data is sought in three steps:
// the inventory unit, a fresh unit from the card, and at last the old data.
void StoryPageStateCharacter::RefreshUnit(const StoryDataBaseTables::GroupedFamilies& families) {
  const auto before = StoryListAsUnit(m_selectUnit);
  if (before != nullptr) {
    std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePossUnitFromInvId(before->Id);
    // A unit that is not owned has no account record: its card gives the icon again.
    std::shared_ptr<CharacterDataBase> unitData = data;
    if (unitData == nullptr && before->UnitData != nullptr)
      unitData = GameDataBuilders::CreatePlayerData(before->UnitData->Id());
    if (unitData == nullptr) unitData = before->UnitData;
    UpdateIconKeyData(before, std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unitData, before->Id));
  }
  if (m_storyScrollView != nullptr) m_storyScrollView->CreateStoryContent(families);
  SetupAttentionIcon(ToggleButtonID::Unit);
}

// ---- NPC tab

std::vector<cIconKeysDataPtr> StoryPageStateCharacter::GetNpcIconData() const {
  // Stories are grouped by story_id, giving one icon per group. A map alone would sort the icons
  // by key, so order keeps the sequence of first appearance: stories with keys b, a, b give the
  // icons b, a.
  const StoryState& state = UserData::Instance()->StoryState;
  std::vector<std::string> order;
  std::map<std::string, std::vector<const OtherStoryData*>> groups;
  for (const OtherStoryData* story : StoryDataBaseTables::Instance()->GetOtherStory()) {
    if (story == nullptr) continue;
    if (groups.find(story->story_id) == groups.end()) order.push_back(story->story_id);
    groups[story->story_id].push_back(story);
  }
  std::vector<cIconKeysDataPtr> out;
  for (const std::string& key : order) {
    const std::vector<const OtherStoryData*>& stories = groups[key];
    // One unlocked story is enough to list the NPC. The icon takes its ids from the first story of
    // the group, even when a later one is the unlocked one.
    const bool anyUnlocked = std::any_of(stories.begin(), stories.end(), [&state](const OtherStoryData* s) {
      return state.IsUnlocked(static_cast<StoryDataBase::StoryCategory>(s->story_category), s->id);
    });
    if (!anyUnlocked) continue;
    out.push_back(
        std::make_shared<cIconKeysDataNpc>(eIconType::Npc, stories.front()->StoryId(), stories.front()->unit_card_id));
  }
  return out;
}

void StoryPageStateCharacter::SetupNpcScrollView(int /*selectNpcId*/) {
  // The profile and status buttons work on the selected unit, so they stay hidden here. The
  // episode list is not shown yet either: SelectNpcIcon turns it on, and with no NPC to select it
  // remains hidden.
  for (const engine::Ref<engine::GameObject>& obj : {m_profileButton, m_statusButton}) {
    if (obj != nullptr) obj->SetActive(false);
  }
  if (m_characterScrollView == nullptr) return;
  m_characterScrollView->gameObject()->SetActive(true);
  engine::Ref<StoryPageStateCharacter> self(this);
  HomeSummonIconController::AddInfo addInfo;
  addInfo.IconData = GetNpcIconData();
  addInfo.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->SelectNpcIcon(icon);
  };
  addInfo.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->NpcIconDraw(icon);
  };
  addInfo.IconTypes = NpcIconTypes;
  // No drop-off function is given, unlike on the unit tab, as the ownership filter applies to
  // units.
  m_characterScrollView->SetData(addInfo, false);
  SetInitialSelectedNpcIcon(StateData().storyTargetId);
}

// Follows the same rule as the unit tab, matching NPC ids: the target first, then the remembered
// id, then the first candidate, and 0 with no selection when the list is empty.
void StoryPageStateCharacter::SetInitialSelectedNpcIcon(int targetNpcId) {
  std::vector<std::shared_ptr<cIconKeysDataNpc>> candidates;
  if (m_characterScrollView != nullptr) candidates = m_characterScrollView->GetSelectableIcons<cIconKeysDataNpc>();
  const int wanted = targetNpcId != 0 ? targetNpcId : SelectedCharacterId(MainState::Other);
  std::shared_ptr<cIconKeysDataNpc> chosen;
  for (const auto& icon : candidates) {
    if (icon->NpcId == wanted) {
      chosen = icon;
      break;
    }
  }
  if (chosen == nullptr && !candidates.empty()) chosen = candidates.front();
  m_selectCharacterId[MainState::Other] = chosen != nullptr ? chosen->NpcId : 0;
  SelectNpcIcon(chosen);
}

void StoryPageStateCharacter::SelectNpcIcon(const cIconKeysDataPtr& iconKeyData) {
  const auto npc = std::dynamic_pointer_cast<cIconKeysDataNpc>(iconKeyData);
  if (npc == nullptr) return;
  m_selectNpc = npc;
  const StoryDataBaseTables::GroupedFamilies families =
      StoryDataBaseTables::ConvertStoryData(StoryDataBaseTables::Instance()->GetNpcStoryFamily(npc->NpcId));
  engine::Ref<StoryPageStateCharacter> self(this);
  if (m_storyScrollView != nullptr) {
    // The unit tab leaves its row action in the shared episode list. Without clearing it, NPC rows
    // would get the lock handling of the last selected unit.
    m_storyScrollView->CreateStoryContentAction = nullptr;
    m_storyScrollView->PlayCompleteAction = [self, families] {
      if (self != nullptr) self->RefreshNpc(families);
    };
    // Copied after PlayCompleteAction is assigned, so both events refresh the NPC rows for this
    // selection.
    m_storyScrollView->ReSetupAction = m_storyScrollView->PlayCompleteAction;
    m_storyScrollView->CreateStoryContent(families);
    m_storyScrollView->gameObject()->SetActive(true);
  }
  if (m_characterScrollView != nullptr) m_characterScrollView->SelectIcon(npc);
  SetupStandUnit(npc->ResourcesId, CharacterType::DrawIllust::Normal, 0);
  AddSelectId(MainState::Other, npc->NpcId);
}

void StoryPageStateCharacter::RefreshNpc(const StoryDataBaseTables::GroupedFamilies& families) {
  if (const auto before = std::dynamic_pointer_cast<cIconKeysDataNpc>(m_selectNpc)) {
    // A copy is enough, since an NPC icon holds no account record to read again. The new object
    // still replaces the old one in the list and in m_selectNpc.
    UpdateIconKeyData(before, std::make_shared<cIconKeysDataNpc>(*before));
  }
  if (m_storyScrollView != nullptr) m_storyScrollView->CreateStoryContent(families);
  SetupAttentionIcon(ToggleButtonID::Npc);
}

void StoryPageStateCharacter::NpcIconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr || icon->Data() == nullptr || icon->Data()->IconType() != eIconType::Npc) return;
  if (engine::Ref<NpcIcon> view = engine::RefCast<NpcIcon>(icon->GetIcon())) {
    view->ShowFooterStatus({eNpcIconFaceType::StoryRewardCounter});
  }
}

// ---- buttons and the detail page

void StoryPageStateCharacter::OnProfileButton() {
  CheckToastActiveAndHideToastObject();
  // A selection left empty by a list without units makes the button do nothing beyond hiding the
  // toast.
  if (StoryListAsUnit(m_selectUnit) != nullptr) OpenCharacterDetail();
}

void StoryPageStateCharacter::OpenCharacterDetail() {
  const auto selected = StoryListAsUnit(m_selectUnit);
  // The icons, the selected unit and the state are captured now, as the window is created
  // asynchronously and the list may change before it is ready. The page gets this same vector, so
  // its index can be read against it on closing.
  const std::vector<std::shared_ptr<cIconKeysDataUnit>> icons = SelectableUnitIcons();
  engine::Ref<StoryPageStateCharacter> self(this);
  const StoryPageStateData base = StateData();
  WindowPageManager::CreateWindowAsync<StoryPageStateDetail>(
      DetailPrefabPath,
      [self, selected, icons, base](engine::Ref<StoryPageStateDetail> page) {
        if (page == nullptr) return;
        StoryPageStateUnitData data;
        data.category = base.category;
        data.storyTargetId = base.storyTargetId;
        data.iconData = selected;
        data.iconDataList = icons;
        page->Setup(data);
        engine::Ref<StoryPageStateDetail> detail = page;
        // When the page starts to close, the unit it last showed becomes the selection here. An
        // index outside the captured vector is ignored.
        page->AddStartCloseFunction([self, detail, selected, icons] {
          if (self == nullptr || detail == nullptr) return;
          const int index = detail->IconIndex();
          if (index < 0 || static_cast<std::size_t>(index) >= icons.size()) return;
          const std::shared_ptr<cIconKeysDataUnit>& shown = icons[static_cast<std::size_t>(index)];
          // An unchanged unit needs no update. Selecting it again could also find its icon still
          // marked as selected, and SelectUnitIcon would then open the detail page once more.
          if (selected != nullptr && shown->Id == selected->Id) return;
          self->SelectUnitIcon(shown);
          self->ScrollTo(shown, icons);
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::State, false);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void StoryPageStateCharacter::ScrollTo(const cIconKeysDataPtr& unitIcon,
                                       const std::vector<std::shared_ptr<cIconKeysDataUnit>>& /*unitIcons*/) {
  if (m_characterScrollView == nullptr) return;
  // Falls back to the selected unit when no icon is given, and to a fixed scroll position when
  // there is no selection either.
  cIconKeysDataPtr target = unitIcon != nullptr ? unitIcon : m_selectUnit;
  if (target == nullptr) {
    m_characterScrollView->SetScrollPos({0.f, 1.f});
  } else {
    m_characterScrollView->ScrollTo(target);
  }
  m_characterScrollView->UpdateDrawIcon();
}

void StoryPageStateCharacter::OnStatusButton() {
  CheckToastActiveAndHideToastObject();
  const std::vector<std::shared_ptr<cIconKeysDataUnit>> icons = SelectableUnitIcons();
  const auto selected = StoryListAsUnit(m_selectUnit);
  // An empty vector must stop here: the shift function below divides by the number of icons.
  if (icons.empty() || selected == nullptr || selected->UnitData == nullptr) return;
  const auto at = std::find_if(icons.begin(), icons.end(), [&](const auto& icon) { return icon->Id == selected->Id; });
  if (at == icons.end()) return;
  using Pattern = HomeWindowPageUnitDetailRework::DetailPattern;
  // An owned unit opens in the View pattern, one that is not owned in the Picture pattern.
  const auto patternOf = [](const cIconKeysDataUnit& icon) {
    return UserData::Instance()->IsPosessUnit(icon.Id) ? Pattern::View : Pattern::Picture;
  };
  // Both values are shared pointers because the shift function is handed on as a copy. The page
  // reference is filled once the page arrives, and the index has to keep its position from one
  // call to the next.
  auto statusPage = std::make_shared<engine::Ref<HomeWindowPageUnitDetailRework>>();
  auto index = std::make_shared<int>(static_cast<int>(at - icons.begin()));
  HomeWindowPageUnitDetailRework::ShiftFunction shift = [icons, index, statusPage, patternOf](
                                                            const std::shared_ptr<cIconKeysDataUnit>& base,
                                                            int step) -> std::shared_ptr<cIconKeysDataUnit> {
    const int count = static_cast<int>(icons.size());
    int next = *index + step;
    // Wraps around at both ends. With five icons, stepping -1 from index 0 gives -1, then 4;
    // stepping +1 from 4 gives 5, then 0. Adding the count once covers steps back of up to the
    // number of icons.
    if (next < 0) next += count;
    next %= count;
    *index = next;
    const std::shared_ptr<cIconKeysDataUnit>& unit = icons[static_cast<std::size_t>(next)];
    // The pattern follows the unit now shown, since neighbours in the list may differ in
    // ownership. Before the page has arrived there is nothing to switch.
    if (*statusPage != nullptr) (*statusPage)->SetPatter(patternOf(*unit));
    const int cardId = unit->UnitData != nullptr ? unit->UnitData->Id() : 0;
    const eIconType type = base != nullptr ? base->IconType() : unit->IconType();
    // The returned icon is built from the card, and its id is the card id rather than the
    // inventory id, so it must not be matched against the ids in the list.
    return std::make_shared<cIconKeysDataUnit>(type, GameDataBuilders::CreatePlayerData(cardId), cardId);
  };
  HomeWindowPageUnitDetailRework::Open(
      GameDataBuilders::CreatePlayerData(selected->UnitData->Id()), shift, true,
      [statusPage](engine::Ref<HomeWindowPageUnitDetailRework> page) { *statusPage = page; }, false, false, false, false,
      false, patternOf(*selected), std::nullopt);
}
