/*
 * Lists the sub-skills by rarity section and puts the chosen one into a single slot of a single
 * unit, or empties that slot. Setup stores the target, creates the rows and then runs the filter
 * that decides which are shown. A chosen row leads to OnSelect, which attaches directly or takes
 * the sub-skill from a holder through RobSubSkill. Attach and Detach edit the deck slot when the
 * deck contains the unit, and otherwise may send a server request. Requests can outlast the
 * dialog, so the callbacks check their reference to it first.
 */
#include "unit/subskill/AttachAbilityDialog.h"

#include <algorithm>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "account/units/decks/DeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/conditions/oConditions.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/eIconType.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/growth/UnitGrowthServer.h"
#include "unit/select/cMenuUnitSelect.h"

namespace {

// Waits for the send routine and then calls one handler according to answer->ok. The parameters
// are taken by value because they must live in the coroutine across the suspension.
template <class T>
engine::Routine Request(engine::Routine send, std::shared_ptr<UnitGrowthAnswer<T>> answer, std::function<void()> onOk,
                        std::function<void()> onFailure) {
  co_yield std::move(send);
  if (answer->ok) {
    if (onOk) onOk();
  } else if (onFailure) {
    onFailure();
  }
}

// The caller passes the same answer object to the send routine and to this function, so what the
// routine writes there is what Request reads afterwards. Either handler may be null.
template <class T>
void Send(engine::Routine send, std::shared_ptr<UnitGrowthAnswer<T>> answer, std::function<void()> onOk,
          std::function<void()> onFailure) {
  // Not bound to the dialog: a restore after a failed take-over must run even when it has closed.
  CoroutineRunner::Run(Request<T>(std::move(send), std::move(answer), std::move(onOk), std::move(onFailure)));
}

std::shared_ptr<UnitBasisData> OwnedUnit(int invId) {
  const auto& user = UserData::Instance();
  return user != nullptr ? user->GetPossUnitFromInvId(invId) : nullptr;
}

}  // namespace

void AttachAbilityDialog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  for (auto& section : m_raritySerializes) section = map(section);
  m_removeButton = map(m_removeButton);
  m_sortFilterObject = map(m_sortFilterObject);
  m_fastToast = map(m_fastToast);
  m_attackFilter = map(m_attackFilter);
  m_defenseFilter = map(m_defenseFilter);
  m_supportFilter = map(m_supportFilter);
}

// Leaves out rows without a category and rows outside their term, and gives an empty list when
// there is no ability database.
std::vector<cAttachAbilityData> AttachAbilityDialog::ListedSubSkills() {
  auto abilities = AbilityDataBase::Instance();
  std::vector<cAttachAbilityData> listed;
  if (abilities == nullptr) return listed;
  for (auto& row : abilities->GetAllAttachAbilityData()) {
    if (row.category != eAttachAbilityCategory::None && row.IsInTerm()) listed.push_back(std::move(row));
  }
  auto group = [](const cAttachAbilityData& row) {
    return row.category == eAttachAbilityCategory::Attack ? 0 : row.category == eAttachAbilityCategory::Defense ? 1 : 2;
  };
  // The stable sort keeps the source order inside each category. Support A, Attack B, Defense C,
  // Attack D becomes B, D, C, A.
  std::stable_sort(listed.begin(), listed.end(),
                   [&](const cAttachAbilityData& a, const cAttachAbilityData& b) { return group(a) < group(b); });
  return listed;
}

// The order of the steps matters: CreateRow looks its section up in the dictionary, so that is
// filled first, and the search context comes last because its filter pass works on the finished
// rows.
void AttachAbilityDialog::Setup(int invId, int slot, std::optional<cAbilityData> subSkill,
                                std::shared_ptr<DeckData> deckData, ParentType parentType) {
  m_invId = invId;
  m_slot = slot;
  m_data = std::move(subSkill);
  m_deckData = std::move(deckData);
  m_parentType = parentType;
  if (m_fastToast) cToastUtl::Setup(*m_fastToast);
  m_raritySerializeDict.clear();
  for (const auto& section : m_raritySerializes) {
    if (section != nullptr) m_raritySerializeDict[section->Name] = section;
  }
  for (const auto& row : ListedSubSkills()) CreateRow(row);
  for (const auto& section : m_raritySerializes) {
    // The templates are hidden once the rows have been cloned from them, so they do not appear as
    // entries of their own.
    if (section != nullptr && section->OriginalContent) section->OriginalContent->gameObject()->SetActive(false);
  }
  if (m_removeButton) m_removeButton->SetActive(true);
  SetupSearchContext();
}

// Clones the template of the section whose Name equals the rarity's idName. When the table, the
// section or its template is missing, the sub-skill is logged and left out while the other rows
// are still created.
void AttachAbilityDialog::CreateRow(const cAttachAbilityData& subSkill) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->GearRarityTable == nullptr) {
    engine::Debug::LogError("sub-skill attach: no gear rarity table; sub-skill " + std::to_string(subSkill.id) +
                            " is not listed");
    return;
  }
  const Rarity rarity = (*factory->GearRarityTable)[subSkill.rarity];
  const auto found = m_raritySerializeDict.find(rarity.idName);
  if (found == m_raritySerializeDict.end() || found->second->OriginalContent == nullptr) {
    engine::Debug::LogError("sub-skill attach: no list section for rarity \"" + rarity.idName + "\"; sub-skill " +
                            std::to_string(subSkill.id) + " is not listed");
    return;
  }
  const engine::Ref<RaritySerialize>& section = found->second;
  // Without an explicit Parent the row goes next to the template, under the template's own parent.
  engine::Transform* parent = section->Parent != nullptr ? section->Parent->transform()
                                                         : section->OriginalContent->gameObject()->transform()->parent();
  engine::Ref<AttachAbilityContent> row = engine::Instantiate(section->OriginalContent, parent);
  if (row == nullptr) return;
  auto abilities = AbilityDataBase::Instance();
  const int64_t poss = abilities->GetPossessCount(subSkill.id);
  const int64_t use = abilities->GetUseCount(subSkill.id);
  // Both counts matter: with poss 0 and use 2 the row stays selectable, because the sub-skill can
  // be taken from a holder. With 0 and 0 the row is greyed out and a press leads to the toast.
  const bool owned = poss + use > 0;
  engine::Ref<AttachAbilityDialog> self(this);
  AttachAbilityContent::DecideAction decide;
  if (owned) {
    decide = [self](const cAttachAbilityData& chosen, int64_t remaining) {
      if (self) self->OnSelect(chosen, remaining);
    };
  } else {
    decide = [self](const cAttachAbilityData&, int64_t) {
      if (self) self->OnNotPossSelect();
    };
  }
  // Activated explicitly, so the row does not depend on the active state of its template.
  row->gameObject()->SetActive(true);
  row->Setup(subSkill, poss, use, std::move(decide), AttachAbilityContent::BackPathOf(subSkill.rarity), -1, "", m_deckData);
  row->SetGrayout(!owned);
  row->SetPlaySe(owned);
  row->ActiveNpcDetailButton(subSkill.CanStatusView());
  // The two vectors grow together, so the same index gives a row and its section. ActionFilter
  // relies on this, and the early returns above add to neither.
  m_contents.push_back(row);
  m_contentSections.push_back(section);
}

// Creates the search context, finds the filter items behind the three category toggles, connects
// the toggles and runs a first filter pass. Without a sort-filter object the options and their
// saved state are loaded here directly.
void AttachAbilityDialog::SetupSearchContext() {
  std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(m_invId, m_deckData.get());
  auto unitIcon = std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unit, m_invId);
  m_searchContext = Filter::SearchContextFactory::CreateAttachSubSkillSearchContext(kSearchContextId, unitIcon);
  engine::Ref<AttachAbilityDialog> self(this);
  auto apply = [self](ISearchContext* context) { return self != nullptr && self->ActionFilter(context); };
  if (m_sortFilterObject) {
    m_sortFilterObject->Setup(m_searchContext, apply);
  } else if (m_searchContext != nullptr) {
    m_searchContext->LoadOptions();
    m_searchContext->LoadOptionState();
  }
  if (m_searchContext != nullptr && m_searchContext->FilterOption() != nullptr) {
    // Returns the first sub-skill category item whose condition accepts the category, or null. A
    // toggle whose item is null is skipped later when states are synchronised.
    auto pick = [this](eAttachAbilityCategory category) -> std::shared_ptr<Filter::IFilterItem> {
      for (const auto& item : m_searchContext->FilterOption()->Items()) {
        if (item == nullptr || item->Category() != eFilterCategory::SubSkillCategory) continue;
        const auto* condition = dynamic_cast<const Filter::oCondition_SubSkillCategory*>(item->Condition().get());
        if (condition != nullptr && condition->IsMatch(category)) return item;
      }
      return nullptr;
    };
    m_attackItem = pick(eAttachAbilityCategory::Attack);
    m_defenseItem = pick(eAttachAbilityCategory::Defense);
    m_supportItem = pick(eAttachAbilityCategory::Support);
  }
  const std::vector<engine::Ref<cToggleButton>> toggles = {m_attackFilter, m_defenseFilter, m_supportFilter};
  // The ids follow the order of the vector: 0 attack, 1 defense, 2 support. OnCategoryButton
  // decodes them the same way, so both places must change together.
  for (int id = 0; id < 3; ++id) {
    if (toggles[id] == nullptr) continue;
    toggles[id]->SetPressEvent([self, id](bool, int) {
      if (self) self->OnCategoryButton(id);
    });
  }
  // Runs after the items have been picked, since it copies their Enabled state onto the toggles.
  ActionFilter(m_searchContext.get());
}

// Synchronises the toggles, then shows the rows the search engine returns, in its order. Without a
// context or an engine, or with an empty result, it returns false before touching the rows, so the
// previous list stays visible and the options are not saved.
bool AttachAbilityDialog::ActionFilter(ISearchContext* context) {
  const std::vector<std::pair<engine::Ref<cToggleButton>, std::shared_ptr<Filter::IFilterItem>>> categories = {
      {m_attackFilter, m_attackItem}, {m_defenseFilter, m_defenseItem}, {m_supportFilter, m_supportItem}};
  for (const auto& [toggle, item] : categories) {
    if (toggle != nullptr && item != nullptr) toggle->SetState(item->Enabled());
  }
  if (context == nullptr || context->SearchEngine() == nullptr) return false;
  std::vector<const ISortData*> rows;
  rows.reserve(m_contents.size());
  // The rows are passed in the order of m_contents, so the returned positions are indices into it.
  for (const auto& row : m_contents) rows.push_back(row.get());
  const std::vector<std::size_t> order = context->SearchEngine()->SearchOrder(rows, *context);
  if (order.empty()) return false;
  for (const auto& section : m_raritySerializes) {
    // Titles and rows are all switched off first. The loop below turns a title back on as soon as
    // one row of its section is in the result.
    if (section != nullptr && section->Title) section->Title->SetActive(false);
  }
  for (const auto& row : m_contents) {
    if (row) row->gameObject()->SetActive(false);
  }
  // With order {4, 0}, m_contents[4] gets sibling index 0 and m_contents[0] gets index 1, while
  // the remaining rows stay hidden.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto& row = m_contents[order[i]];
    if (!row) continue;
    row->gameObject()->SetActive(true);
    row->gameObject()->transform()->SetSiblingIndex(static_cast<int>(i));
    const auto& section = m_contentSections[order[i]];
    if (section != nullptr && section->Title) section->Title->SetActive(true);
  }
  context->SaveOptionState();
  return true;
}

void AttachAbilityDialog::OnCategoryButton(int id) {
  const engine::Ref<cToggleButton> toggle = id == 2 ? m_supportFilter : id == 1 ? m_defenseFilter : m_attackFilter;
  const std::shared_ptr<Filter::IFilterItem>& item = id == 2 ? m_supportItem : id == 1 ? m_defenseItem : m_attackItem;
  // The pressed state has to reach the item before filtering, because ActionFilter writes the
  // item's state back onto the toggle.
  if (toggle != nullptr && item != nullptr) item->Enabled(toggle->ButtonState());
  if (m_sortFilterObject) {
    m_sortFilterObject->ActionFilter();
  } else {
    ActionFilter(m_searchContext.get());
  }
}

// The listener is told before the dialog closes.
void AttachAbilityDialog::Changed(const std::shared_ptr<UnitBasisData>& unit) {
  if (OnSubSkillChange) OnSubSkillChange(unit);
  Close();
}

// A nonzero remaining count attaches directly. At zero the sub-skill must come from a place that
// holds it: first the other units, offered in a list, then another slot of this unit. If the
// target slot already carries it, the dialog just closes.
void AttachAbilityDialog::OnSelect(const cAttachAbilityData& subSkill, int64_t remaining) {
  engine::Ref<AttachAbilityDialog> self(this);
  UnitCallback done = [self](std::shared_ptr<UnitBasisData> unit) {
    if (self) self->Changed(unit);
  };
  if (remaining != 0) {
    AttachSubSkill(m_invId, subSkill.id, m_slot, std::move(done));
    return;
  }
  const std::vector<int> ids = AttachIdsOf(m_invId);
  if (m_slot >= 0 && static_cast<std::size_t>(m_slot) < ids.size() && ids[m_slot] == subSkill.id) {
    Close();
    return;
  }
  if (OpenAttachedUnitList(subSkill)) return;
  // Reached when no other unit holds the sub-skill. With ids {5, 0, 7}, target slot 1 and
  // sub-skill 7, from is 2 and the sub-skill moves from slot 2 to slot 1 of the same unit.
  const int from = LastSlotOf(ids, subSkill.id);
  if (from < 0) return;
  if (from == m_slot) {
    Close();
    return;
  }
  RobSubSkill(m_invId, subSkill, std::move(done));
}

void AttachAbilityDialog::OnNotPossSelect() { PlayToast(eMessage::COMMON_NOT_POSS_ATTACK_SKILL); }

std::vector<int> AttachAbilityDialog::AttachIdsOf(int invId) const {
  const auto& user = UserData::Instance();
  return user != nullptr ? user->GetAttachAbilityIdsFromInvId(invId, m_deckData.get()) : std::vector<int>{};
}

// Searches from the end: for sub-skill 7 in {7, 0, 7} the result is 2. It is -1 when the id does
// not occur.
int AttachAbilityDialog::LastSlotOf(const std::vector<int>& ids, int subSkillId) {
  for (int i = static_cast<int>(ids.size()) - 1; i >= 0; --i) {
    if (ids[i] == subSkillId) return i;
  }
  return -1;
}

// Collects the other units that carry the sub-skill and opens a selection window for them. False
// means there is no such unit and lets OnSelect go on with the unit's own slots. True means the
// window was requested, not that it is already open.
bool AttachAbilityDialog::OpenAttachedUnitList(const cAttachAbilityData& subSkill) {
  const auto& user = UserData::Instance();
  if (user == nullptr) return false;
  std::vector<std::shared_ptr<cIconKeysDataUnit>> holders;
  // How many of each holder's slots carry the sub-skill, by inventory id.
  auto counts = std::make_shared<std::unordered_map<int, int64_t>>();
  auto add = [&](int invId, std::shared_ptr<PlayerData> unit, const std::vector<int>& ids) {
    const auto count = std::count(ids.begin(), ids.end(), subSkill.id);
    if (count == 0 || unit == nullptr) return;
    (*counts)[invId] = count;
    holders.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(unit), invId));
  };
  // Without a deck, or with a temporary one, the owned units are searched. Otherwise the search is
  // limited to the filled slots of the deck.
  if (m_deckData == nullptr || m_deckData->IsTemporary()) {
    for (const auto& owned : user->GetAllPossUnitData()) {
      if (owned == nullptr || owned->InvId == m_invId) continue;
      add(owned->InvId, GameDataBuilders::CreatePossUnitFromInvId(owned->InvId, m_deckData.get()),
          AttachIdsOf(owned->InvId));
    }
  } else {
    for (const auto& slot : m_deckData->GetDeckSlots()) {
      if (slot == nullptr || slot->IsEmpty() || slot->Id == m_invId) continue;
      add(slot->Id, GameDataBuilders::CreatePossUnitFromInvId(slot->Id, slot.get()), slot->AttachAbilityIds);
    }
  }
  if (holders.empty()) return false;
  const int order = m_parentType == ParentType::UnitDetail ? kUnitDetailListOrder : OwnSortingOrder() + kListOrderStep;
  engine::Ref<AttachAbilityDialog> self(this);
  const ParentType parentType = m_parentType;
  // The window arrives through a callback, so the lambda captures its data by value and does not
  // depend on this function's locals. If the dialog is gone by then, the menu is not set up.
  WindowPageManager::CreateWindowAsync<cMenuUnitSelect>(
      cMenuUnitSelect::PrefabPath, [self, holders, counts, order, parentType, subSkill](engine::Ref<cMenuUnitSelect> menu) {
        if (menu == nullptr || self == nullptr) return;
        // Shows how many slots of the unit carry the sub-skill: ids {7, 0, 7} give 2 for sub-skill
        // 7.
        menu->OnIconDrawAction = [counts](engine::Ref<cIconBase> icon) {
          if (icon == nullptr) return;
          auto data = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon->Data());
          auto* view = dynamic_cast<UnitIcon*>(icon->GetIcon().get());
          if (data == nullptr || view == nullptr) return;
          const auto found = counts->find(data->Id);
          view->ShowGeneralNumber(found != counts->end() ? found->second : 0);
        };
        engine::Ref<cMenuUnitSelect> picker = menu;
        menu->OnIconSelectAction = [self, picker, subSkill](std::shared_ptr<cIconKeysDataUnit> holder) {
          if (self == nullptr || holder == nullptr) return;
          self->RobSubSkill(holder->Id, subSkill, [self, picker](std::shared_ptr<UnitBasisData> unit) {
            if (self && self->OnSubSkillChange) self->OnSubSkillChange(unit);
            if (picker) picker->Close();
            if (self) self->Close();
          });
        };
        // Both actions are assigned before this call, so they are in place should it draw icons.
        menu->Setup(holders, order, nullptr);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(menu), WindowPageManager::Adjunct::PanelBack, parentType);
        }
      });
  return true;
}

int AttachAbilityDialog::OwnSortingOrder() const {
  auto canvas = gameObject()->GetComponent<engine::Canvas>();
  return canvas != nullptr ? canvas->sortingOrder() : 0;
}

// Moves the sub-skill from the holder to m_slot of this unit. If the deck contains this unit, the
// change is made in the deck, and the holder's slot is cleared too when it is there. If the deck
// has just the holder, a detach is followed by an attach. In the remaining case the move goes by
// the units' own ids.
void AttachAbilityDialog::RobSubSkill(int holderInvId, const cAttachAbilityData& subSkill, UnitCallback callback) {
  const int id = subSkill.id;
  if (m_deckData != nullptr) {
    auto holderSlot = m_deckData->GetDeckSlotByUnitInvId(holderInvId);
    auto ownSlot = m_deckData->GetDeckSlotByUnitInvId(m_invId);
    if (holderSlot != nullptr && ownSlot != nullptr) {
      // Clearing must come first, because holder and target can be the same unit. With ids {7, 0,
      // 0} and target slot 1, setting first would give {7, 7, 0}, and LastSlotOf would then pick
      // slot 1 and clear the new entry.
      holderSlot->SetAttachAbility(LastSlotOf(holderSlot->AttachAbilityIds, id), 0);
      ownSlot->SetAttachAbility(m_slot, id);
      UpdateTeam(std::move(callback));
      return;
    }
    if (ownSlot != nullptr) {
      ownSlot->SetAttachAbility(m_slot, id);
      UpdateTeam(std::move(callback));
      return;
    }
    if (holderSlot != nullptr && !holderSlot->AttachAbilityIds.empty()) {
      engine::Ref<AttachAbilityDialog> self(this);
      Detach(
          holderInvId, LastSlotOf(holderSlot->AttachAbilityIds, id),
          [self, id, callback](std::shared_ptr<UnitBasisData>) {
            if (self) self->AttachSubSkill(self->m_invId, id, self->m_slot, callback);
          },
          nullptr);
      return;
    }
  }
  const auto holder = OwnedUnit(holderInvId);
  // The slot number is kept because a failed attach later gives the sub-skill back to this same
  // slot.
  const int from = holder != nullptr ? LastSlotOf(holder->AttachAbilityIds, id) : -1;
  if (from < 0) {
    engine::Debug::LogError("sub-skill attach: unit " + std::to_string(holderInvId) + " holds no sub-skill " +
                            std::to_string(id) + "; nothing is moved");
    return;
  }
  engine::Ref<AttachAbilityDialog> self(this);
  const int target = m_invId;
  const int slot = m_slot;
  // The move takes two steps, and the attach starts from the success callback of the detach. The
  // detach needs no failure handler, since nothing has moved when it fails.
  Detach(
      holderInvId, from,
      [self, target, slot, id, holderInvId, from, callback](std::shared_ptr<UnitBasisData>) {
        if (self == nullptr) return;
        // The sub-skill has left its holder; when it cannot reach this slot it goes back, so no copy
        // is lost.
        self->Attach(target, id, slot, callback, [holderInvId, from, id] {
          engine::Debug::LogError("sub-skill attach: moving sub-skill " + std::to_string(id) +
                                  " failed; it is given back to unit " + std::to_string(holderInvId));
          auto answer = std::make_shared<UnitGrowthAnswer<ServerData::UpdateSubSkillResponseData>>();
          Send(UnitGrowthServices::Server().AttachSubSkill(holderInvId, from, id, answer), answer, nullptr,
               [holderInvId, id] {
                 engine::Debug::LogError("sub-skill attach: sub-skill " + std::to_string(id) +
                                         " could not be given back to unit " + std::to_string(holderInvId) +
                                         "; it stays in stock");
               });
        });
      },
      nullptr);
}

// Passes no failure handler: when a server request fails, the callback does not run and the dialog
// stays open.
void AttachAbilityDialog::AttachSubSkill(int invId, int subSkillId, int slot, UnitCallback callback) {
  Attach(invId, subSkillId, slot, std::move(callback), nullptr);
}

void AttachAbilityDialog::DetachSubSkill(int invId, int slot, UnitCallback callback) {
  Detach(invId, slot, std::move(callback), nullptr);
}

// Tries four cases in turn: the slot already has the sub-skill, the deck contains the unit, the
// server has to be asked, or nothing is to be changed. The first and last call back at once with
// the unit as it is.
void AttachAbilityDialog::Attach(int invId, int subSkillId, int slot, UnitCallback callback, Failure onFailure) {
  const auto unit = OwnedUnit(invId);
  std::shared_ptr<DeckSlotData> deckSlot = m_deckData != nullptr ? m_deckData->GetDeckSlotByUnitInvId(invId) : nullptr;
  // The deck slot's ids take precedence over the unit's own. An empty list in the deck slot falls
  // back to the unit.
  std::vector<int> ids = deckSlot != nullptr && !deckSlot->AttachAbilityIds.empty() ? deckSlot->AttachAbilityIds
                         : unit != nullptr                                          ? unit->AttachAbilityIds
                                                                                    : std::vector<int>{};
  if (slot >= 0 && static_cast<std::size_t>(slot) < ids.size() && ids[slot] == subSkillId) {
    if (callback) callback(unit);
    return;
  }
  if (deckSlot != nullptr) {
    deckSlot->SetAttachAbility(slot, subSkillId);
    UpdateTeam(std::move(callback));
    return;
  }
  // Reached when no deck slot belongs to the unit. The server is asked when there is no deck or
  // when the deck is a main game formation.
  if (m_deckData == nullptr || m_deckData->IsMainGameFormation()) {
    auto answer = std::make_shared<UnitGrowthAnswer<ServerData::UpdateSubSkillResponseData>>();
    Send(
        UnitGrowthServices::Server().AttachSubSkill(invId, slot, subSkillId, answer), answer,
        [invId, unit, callback] {
          // The mirror holds the answer's sync by now: hand on the unit as it is after the change.
          auto after = OwnedUnit(invId);
          if (callback) callback(after != nullptr ? after : unit);
        },
        std::move(onFailure));
    return;
  }
  if (callback) callback(unit);
}

// Counterpart of Attach with the same choice between deck and server. A negative slot, such as a
// -1 from LastSlotOf, ends the call without running the callback.
void AttachAbilityDialog::Detach(int invId, int slot, UnitCallback callback, Failure onFailure) {
  if (slot < 0) return;
  const auto unit = OwnedUnit(invId);
  std::shared_ptr<DeckSlotData> deckSlot = m_deckData != nullptr ? m_deckData->GetDeckSlotByUnitInvId(invId) : nullptr;
  if (deckSlot != nullptr) {
    // Id 0 marks an empty slot.
    deckSlot->SetAttachAbility(slot, 0);
    UpdateTeam(std::move(callback));
    return;
  }
  if (m_deckData != nullptr && !m_deckData->IsMainGameFormation()) {
    if (callback) callback(unit);
    return;
  }
  auto answer = std::make_shared<UnitGrowthAnswer<ServerData::UpdateSubSkillResponseData>>();
  Send(
      UnitGrowthServices::Server().DetachSubSkill(invId, slot, answer), answer,
      [invId, unit, callback] {
        auto after = OwnedUnit(invId);
        if (callback) callback(after != nullptr ? after : unit);
      },
      std::move(onFailure));
}

// Called after the deck has been edited. A non-temporary main game formation is sent to the server
// and the callback waits for success; for other decks it runs at once. It receives the dialog's
// own unit, even when another unit's slot was edited.
void AttachAbilityDialog::UpdateTeam(UnitCallback callback) {
  const int invId = m_invId;
  if (m_deckData != nullptr && !m_deckData->IsTemporary() && m_deckData->IsMainGameFormation()) {
    auto answer = std::make_shared<UnitGrowthAnswer<ServerData::ResponseDataBase>>();
    Send(
        UnitGrowthServices::Server().UpdateTeam(m_deckData, answer), answer,
        [invId, callback] {
          if (callback) callback(OwnedUnit(invId));
        },
        nullptr);
    return;
  }
  if (callback) callback(OwnedUnit(invId));
}

void AttachAbilityDialog::OnRemoveButton() {
  // m_data is the sub-skill given to Setup. Without one there is nothing to detach, so a toast
  // replaces the request.
  if (!m_data) {
    PlayToast(eMessage::NOT_ATTACH_SUBSKILL);
    return;
  }
  engine::Ref<AttachAbilityDialog> self(this);
  DetachSubSkill(m_invId, m_slot, [self](std::shared_ptr<UnitBasisData> unit) {
    if (self) self->Changed(unit);
  });
}

void AttachAbilityDialog::PlayToast(eMessage key) {
  // The text is stored even when there is no toast widget to play it.
  m_lastToast = cMessageExpand::GetMessage(key).message();
  if (m_fastToast) cToastUtl::Play(*m_fastToast, m_lastToast);
}
