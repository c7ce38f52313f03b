/*
 * Runs the team screen: a tab selects a deck, its slots, bom and rental unit are drawn, and edits
 * go to the server. SelectTeamDeck is the hub; tab presses, closed pages and accepted changes lead
 * back to it or to Refresh. Most edits work on a copy from EditCopy, pass through SendTeam and
 * reach the mirror in UserData only in the success callback. m_stateData is shared with the pages
 * opened from here and carries the chosen slot, the copy source and waiting notices, so Setup must
 * run first to fill it.
 */
#include "deck/organise/HomeDeckViewController.h"

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/UserExSkill.h"
#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/abilities/Ability.h"
#include "boot/jumps/StateCommandKinds.h"
#include "deck/autofill/DeckAutoFill.h"
#include "deck/autofill/IAutoSelectDeckPopup.h"
#include "deck/copy/cDeckViewNotPossUnitPopup.h"
#include "deck/organise/IDeckPickPages.h"
#include "deck/organise/cDeckStateUtl.h"
#include "deck/support/BomStaticBuffView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Markup.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "masterdata/battle/GameDeckDataTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "quest/state/QuestStateController.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

namespace {

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

FormationData& Formation() { return UserData::Instance()->GetFormationData(); }

// A null widget is skipped, here and in the helpers below, so callers can update their state
// fields without testing the layout first.
void Show(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject()->SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// The inventory id a unit icon of the deck screen stands for.
int IconId(const std::shared_ptr<cIconKeysData>& data) {
  // The cast gives null for null data as well as for another kind of icon data; the id is 0 in
  // both cases.
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(data.get());
  return unit != nullptr ? unit->Id : 0;
}

}  // namespace

std::string HomeDeckViewController::TabText(const std::string& deckName) {
  // Deck names are typed by players; the tab label renders markup.
  return engine::text::EscapeMarkup(deckName);
}

// Starting point for edits: callers change this object and hand it to SendTeam. The deck id must
// exist, because the pointer is dereferenced without a test.
std::shared_ptr<DeckData> HomeDeckViewController::EditCopy(int deckId) const {
  return std::make_shared<DeckData>(*Formation().GetDeckData(deckId));
}

// A missing game object counts as inactive. SelectTeamDeck runs the notice only when this is true,
// and OnInfrontPage makes up for it when it is false.
bool HomeDeckViewController::IsActive() const { return gameObject() != nullptr && gameObject()->activeInHierarchy(); }

void HomeDeckViewController::Setup(std::shared_ptr<cDeckViewStateData> stateData, std::optional<QuestData> quest) {
  // Comes before the first draw, so ShowRentalSlot starts with the empty slot and no earlier
  // rental choice carries over.
  UserData::Instance()->FriendState.UnselectFriend();
  // The other methods dereference m_stateData without a test, so a missing state is replaced by a
  // fresh one.
  m_stateData = stateData != nullptr ? std::move(stateData) : std::make_shared<cDeckViewStateData>();
  m_selectDeckId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1);
  if (m_selectDeckId < 1) m_selectDeckId = 1;
  // Deck ids start at 1 and pages at 0. If a page held 5 tabs, deck 5 would give 4 / 5 = 0 and
  // deck 6 would give 5 / 5 = 1.
  m_counter = (m_selectDeckId - 1) / m_tabMax;
  WireIcons();
  CreateTabs();
  m_friendGreyed = false;
  // Without a quest the friend slot stays open. For the quests named here it is greyed, and
  // OnFriendSelect then answers with a toast instead of the list.
  if (quest) {
    const eQuestCategory category = quest->Category();
    m_friendGreyed = category == eQuestCategory::BossChallenge || category == eQuestCategory::SpecialChallenge ||
                     quest->IsDungeonAttack();
  }
  if (m_friend.Empty != nullptr) {
    if (auto button = m_friend.Empty->GetComponent<ExpandComponent::ExpandButton>()) button->SetGrayout(m_friendGreyed);
  }
  // OnCountButton moves one page forward before it draws, so one step back keeps the page of the
  // selected deck. On page 1 of pages 0 and 1, the counter goes to 0 and then to (0 + 1) % 2 = 1
  // again.
  --m_counter;
  OnCountButton();
  SelectDeck();
  // A team handed in through the state opens the screen in copy mode straight away, with that team
  // as the source instead of one of the decks.
  if (m_stateData->copyDeckTeamInfo != nullptr) StartCopyMode();
}

void HomeDeckViewController::WireIcons() {
  // Setup can run again on the same object, while these handlers are needed once. The icons of the
  // deck slots are wired on each draw instead, in SetupSlotWidget.
  if (m_wired) return;
  m_wired = true;
  engine::Ref<HomeDeckViewController> self(this);
  if (m_friend.Icon != nullptr) {
    m_friend.Icon->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>&) {
      if (self != nullptr) self->FrindUnitSelect();
    };
    m_friend.Icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->FrindUnitLongSelect(IconId(data));
    };
  }
  if (m_bom.Icon != nullptr) {
    m_bom.Icon->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->BomSelect(IconId(data));
    };
    m_bom.Icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->BomLongSelect(IconId(data));
    };
  }
  if (m_toast != nullptr) m_toast->Init();
}

void HomeDeckViewController::CreateTabs() {
  // A repeated Setup builds the tabs anew. The old copies are destroyed and the toggle list is
  // emptied with them, or it would keep entries for destroyed widgets.
  for (auto& [id, tab] : m_category) {
    if (tab.widget != nullptr) engine::Destroy(tab.widget->gameObject());
  }
  m_category.clear();
  if (m_toggleGroup != nullptr) {
    m_toggleGroup->m_toggleButtonList.clear();
    engine::Ref<HomeDeckViewController> self(this);
    m_toggleGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->SelectTeamTab(id);
    });
  }
  const int decks = GameDataFactory::Instance()->GetDeckCompositionMax(GameDeckDataTable::DECK_SECTION_UNIT_DECK);
  // The loop number is the deck id. It also serves as the map key, the toggle id and the id
  // captured by the rename button, so a press leads to its deck without any conversion.
  for (int n = 1; n <= decks; ++n) {
    // The entry is stored even when no widget can be made, so paging and renaming can rely on
    // m_category alone.
    Tab tab{TabText(Formation().GetDeckData(n)->DeckName()), true, nullptr};
    if (m_tabOrigin != nullptr) {
      tab.widget = engine::Instantiate(m_tabOrigin, m_tabOrigin->transform()->parent());
      if (tab.widget != nullptr) {
        // The template is switched off at the end of this method, so copies made on a later run
        // may start out hidden.
        tab.widget->gameObject()->SetActive(true);
        if (tab.widget->Toggle != nullptr) {
          tab.widget->Toggle->SetText(tab.text);
          if (m_toggleGroup != nullptr)
            m_toggleGroup->Add(engine::Ref<cToggleButtonBase>(tab.widget->Toggle.get()), n, false);
        }
        if (tab.widget->InputName != nullptr) {
          engine::Ref<HomeDeckViewController> self(this);
          // A copy starts without the template's listeners.
          tab.widget->InputName->onClick().SetListener([self, n] {
            if (self != nullptr) self->OnInputDeckName(n);
          });
        }
      }
    }
    m_category[n] = std::move(tab);
  }
  if (m_tabOrigin != nullptr) m_tabOrigin->gameObject()->SetActive(false);
}

// Expects the raw name: TabText escapes it here, and a name escaped by the caller would be escaped
// twice. An id without a tab is ignored.
void HomeDeckViewController::SetTabText(int deckId, const std::string& deckName) {
  auto it = m_category.find(deckId);
  if (it == m_category.end()) return;
  it->second.text = TabText(deckName);
  if (it->second.widget != nullptr && it->second.widget->Toggle != nullptr)
    it->second.widget->Toggle->SetText(it->second.text);
}

void HomeDeckViewController::OnStartOpenPage() { CoNoticeSanitize(nullptr); }

void HomeDeckViewController::OnInfrontPage() {
  // With no detail window behind it, the page only has to run the waiting notice; the deck is not
  // drawn again.
  if (!m_detailOpen) {
    CoNoticeSanitize(nullptr);
    return;
  }
  // Back from a detail window: it may have changed the units shown; the redraw runs the notice.
  m_detailOpen = false;
  SelectDeck();
  // SelectTeamDeck has already run the notice if the screen is active; the test keeps it from
  // running twice.
  if (!IsActive()) CoNoticeSanitize(nullptr);
}

void HomeDeckViewController::OnCountButton() {
  // Whole pages, the last one partly filled, and at least one: a few decks never divide by zero.
  const int tabs = static_cast<int>(m_category.size());
  const int pages = std::max(1, (tabs + m_tabMax - 1) / m_tabMax);
  // Adding pages before the second remainder lifts a negative result into range. With 7 tabs and 5
  // to a page, pages is 11 / 5 = 2, and a step from counter 1 gives 2 % 2 = 0, the first page
  // again.
  m_counter = ((m_counter + 1) % pages + pages) % pages;
  int i = 0;
  for (auto& [id, tab] : m_category) {
    // The position in the map decides, not the deck id. With 5 to a page, page 1 shows positions 5
    // to 9, so a last page with 7 tabs in total shows just positions 5 and 6.
    tab.shown = m_counter * m_tabMax <= i && i < (m_counter + 1) * m_tabMax;
    if (tab.widget != nullptr) tab.widget->gameObject()->SetActive(tab.shown);
    ++i;
  }
}

void HomeDeckViewController::SelectTeamTab(int selectDeckIndex) {
  m_selectDeckId = selectDeckIndex;
  // Saved at once, because OnCopyButton, SetTeam and AutoSelectDeck load the deck id from the save
  // and do not use m_selectDeckId.
  cSaveUtl::Save<int32_t>(selectDeckIndex, cSaveUtl::SaveKind::SelectDeck);
  // A rental unit is given up when the newly chosen deck already holds the same character. This
  // must happen before the draw below, since ShowRentalSlot reads FriendState.
  auto& friends = UserData::Instance()->FriendState;
  if (friends.SelectedFriend != nullptr && friends.SelectedRentalUnit != nullptr &&
      Formation().GetDeckData(selectDeckIndex)->ContainsUnitCard(friends.SelectedRentalUnit->CharaId)) {
    friends.UnselectFriend();
  }
  SelectTeamDeck(selectDeckIndex);
}

// Marks the tab and redraws the deck from the mirror without writing the save. Pages, resets and
// CancelCopy use it to bring the screen up to date.
void HomeDeckViewController::SelectDeck() {
  if (m_toggleGroup != nullptr) m_toggleGroup->Select(m_selectDeckId);
  SelectTeamDeck(m_selectDeckId);
}

// Draws exactly the deck passed in, which may be a corrected copy the mirror does not have yet. It
// sends nothing and runs no notice, so success callbacks can use it freely.
void HomeDeckViewController::Refresh(const DeckData& deck) {
  const UserExSkill& exSkill = UserData::Instance()->ExSkill();
  int units = 0;
  for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) {
    // Starts blank, so a position without a unit, or beyond the deck's slot count, overwrites what
    // the previous deck left in m_slots.
    ShownSlot shown;
    const auto slot = i < deck.SlotCount() ? deck.GetDeckSlot(i) : nullptr;
    if (slot != nullptr && !slot->IsEmpty()) {
      shown = ShownSlot{slot->Id, slot->SkillIndex, slot->AutoSkill, exSkill.IsAutoSkillEnabled(slot->Id, slot.get())};
      ++units;
    }
    m_slots[static_cast<std::size_t>(i)] = shown;
    if (i < static_cast<int>(m_slotWidgets.size())) SetupSlotWidget(i, slot);
  }
  // One filled slot is enough to make a deck a copy source; for an empty deck the copy button
  // cannot be pressed.
  m_copyInteractable = units > 0;
  if (m_copyButton != nullptr) m_copyButton->SetInteractable(m_copyInteractable);
  SetupBom(deck.GetBom());
  ShowRentalSlot();
}

void HomeDeckViewController::ShowRentalSlot() {
  const auto& friends = UserData::Instance()->FriendState;
  // Both the friend and the unit must be set. With only one of them the empty slot is shown and
  // the rest of the method is skipped.
  const bool selected = friends.SelectedFriend != nullptr && friends.SelectedRentalUnit != nullptr;
  if (m_friend.Empty != nullptr) m_friend.Empty->SetActive(!selected);
  Show(m_friend.Icon.get(), selected);
  Show(m_friend.SkillChangeButton.get(), selected);
  Show(m_friend.AutoSkillToggleButton.get(), selected);
  if (!selected) return;
  const auto unit = GameDataBuilders::CreatePlayerData(friends.SelectedRentalUnit.get(), true);
  if (unit == nullptr) return;
  if (m_friend.Icon != nullptr) {
    m_friend.Icon->Setup(std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, unit, unit->Id()));
    if (auto view = engine::RefCast<UnitIcon>(m_friend.Icon->GetIcon())) view->ShowFooterStatus(eUnitIconFaceType::Level);
  }
  if (m_friend.SkillChangeButton != nullptr) {
    const auto skill =
        UserData::Instance()->ExSkill().GetUserExSkillData(friends.SelectedRentalUnit->ActiveRentalUnitSkillIndex, *unit);
    // False selects the plain label, so a rental unit's skill can be read here but not changed. A
    // skill that is not found gives an empty name.
    m_friend.SkillChangeButton->Setup(skill ? skill->Name : std::string(), false);
  }
  if (m_friend.AutoSkillToggleButton != nullptr) {
    m_friend.AutoSkillToggleButton->Setup(friends.SelectedRentalUnitAutoSkill, IsFriendAutoSkillEnabled());
    engine::Ref<HomeDeckViewController> self(this);
    m_friend.AutoSkillToggleButton->OnClick = [self] {
      if (self != nullptr) self->ToggleFriendAutoSkill();
    };
  }
}

void HomeDeckViewController::SetupSlotWidget(int index, const std::shared_ptr<DeckSlotData>& slot) {
  const engine::Ref<DeckUnitSlot>& widget = m_slotWidgets[static_cast<std::size_t>(index)];
  if (widget == nullptr) return;
  const bool filled = slot != nullptr && !slot->IsEmpty();
  // For an empty slot the unit stays null, but the set-up below still receives an empty slot
  // object in place of a null pointer.
  auto unit = filled ? GameDataBuilders::CreatePossUnitFromInvId(slot->Id, slot.get()) : nullptr;
  engine::Ref<HomeDeckViewController> self(this);
  if (widget->Icon != nullptr) {
    // Set before the widget's set-up, which drops the long press while the tutorial runs.
    widget->Icon->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->UnitSelect(IconId(data));
    };
    widget->Icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->UnitLongSelect(IconId(data));
    };
  }
  widget->Setup(
      index, std::move(unit), filled ? slot : DeckSlotData::CreateEmpty(),
      [self](int i) {
        if (self != nullptr) self->OnEmptySelect(i);
      },
      [self](int i) {
        if (self != nullptr) self->ChangeSkill(i);
      },
      [self](int i) {
        if (self != nullptr) self->ToggleAutoSkill(i);
      },
      [self](int i, int ability) {
        if (self != nullptr) self->OnAttachAbilityClick(i, ability);
      });
}

void HomeDeckViewController::SelectTeamDeck(int deckId) {
  // The check edits a copy: the mirror keeps its deck until the server took the corrected one.
  std::shared_ptr<DeckData> deck = EditCopy(deckId);
  // Sanitize returns true when it had to correct the copy. The flag is OR-ed in, so notices
  // already waiting in the state are kept.
  const bool removed = deck->Sanitize();
  if (removed) {
    m_stateData->noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
        static_cast<int>(m_stateData->noticeSanitizeFlags) |
        static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
  }
  // The corrected copy is drawn right away, without waiting for the server's answer.
  Refresh(*deck);
  if (removed) {
    // The callback captures the deck and not the screen, so the mirror is updated even if the
    // screen is gone by then.
    SendTeam(deck, [deck] { Formation().OverwriteDeckData(*deck); });
  }
  // This call and OnBomStaticBuffChange look at m_selectDeckId, not at deckId, so callers must
  // make sure that the two are equal.
  PasteButtonSettings();
  // Runs after the flag was set above, so a removal found in this call is part of what the notice
  // is given.
  if (IsActive()) CoNoticeSanitize(nullptr);
  OnBomStaticBuffChange();
}

void HomeDeckViewController::SetupBom(int bomInvId) {
  // A bom the player does not hold is treated like no bom: m_shownBom becomes 0 and the labels are
  // emptied.
  const bool held = bomInvId > 0 && UserData::Instance()->GetPossBomFromInvId(bomInvId) != nullptr;
  m_shownBom = held ? bomInvId : 0;
  ShowBomLabels(m_shownBom);
}

void HomeDeckViewController::ShowBomLabels(int bomInvId) {
  // Id 0 and a bom that could not be created both end up as null and take the empty branch below.
  const auto bom = bomInvId > 0 ? GameDataBuilders::CreatePossBomFromInvId(bomInvId) : nullptr;
  if (m_bom.Empty != nullptr) m_bom.Empty->SetActive(bom == nullptr);
  Show(m_bom.Icon.get(), bom != nullptr);
  Show(m_bomAbilityLevelRoot, bom != nullptr);
  if (bom == nullptr) {
    // The texts are blanked too, or those of the previously shown deck would remain.
    for (const auto* label : {&m_bomName, &m_bomAbilityName, &m_bomAbilityDesc, &m_bomAbilityLevel}) SetText(*label, "");
    return;
  }
  SetText(m_bomName, bom->FullName());
  const auto abilities = bom->GetAbilityList();
  // Only the first ability has labels. A bom without abilities gets empty ability texts, while its
  // name and level are still written.
  const auto ability = !abilities.empty() ? abilities.front() : nullptr;
  SetText(m_bomAbilityDesc, ability != nullptr ? ability->GetText(bom.get()) : std::string());
  SetText(m_bomAbilityName, ability != nullptr
                                ? cMessageExpand::GetMessage(eMessage::COMMON_BRACKETS, {ability->m_name}).message()
                                : std::string());
  SetText(
      m_bomAbilityLevel,
      cMessageExpand::GetMessage(eMessage::COMMON_SLASH_NUMBER, {bom->AbilityLevel(), bom->MaxAbilityLevel()}).message());
  if (m_bom.Icon != nullptr) {
    m_bom.Icon->Setup(std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, bom, bomInvId));
    if (auto view = engine::RefCast<UnitIcon>(m_bom.Icon->GetIcon())) view->ShowFooterStatus(eUnitIconFaceType::Level);
  }
}

void HomeDeckViewController::OnBomStaticBuffButton() {
  engine::Ref<HomeDeckViewController> self(this);
  // The view edits a copy; the mirror takes it once the server accepted the switch.
  OpenStaticBuffView(EditCopy(m_selectDeckId), [self] {
    if (self != nullptr) self->OnBomStaticBuffChange();
  });
}

void HomeDeckViewController::OnBomStaticBuffChange() {
  // Reads the mirror and not an edited copy, so the buttons change only once the mirror has the
  // new value. Exactly one of the two is shown.
  m_staticBuffOn = Formation().GetDeckData(m_selectDeckId)->EnableBomStaticBuff();
  Show(m_onButton, m_staticBuffOn);
  Show(m_offButton, !m_staticBuffOn);
}

// Gate for presses during copy mode; outside it everything passes. Paste depends on the target
// deck, bundle and auto select are refused, and the other types pass only when the source is a
// deck and not a handed-in team. A refusal already plays the toast, so callers simply return.
bool HomeDeckViewController::CheckPermitInteraction(InteractionType type) {
  if (!m_stateData->IsCopyMode()) return true;
  bool allowed = false;
  switch (type) {
    case InteractionType::Paste: allowed = !m_pasteGreyed; break;
    case InteractionType::Bundle:
    case InteractionType::AutoSelect: allowed = false; break;
    default: allowed = m_stateData->copyDeckTeamInfo == nullptr; break;
  }
  if (!allowed) PlayToast(Text(eMessage::TOAST_DECK_COPYING));
  return allowed;
}

void HomeDeckViewController::PlayToast(const std::string& text) {
  m_toastText = text;
  if (m_toast != nullptr) m_toast->PlayToast(text);
}

void HomeDeckViewController::CreateDeckView(const std::string& path) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<HomeDeckViewController> self(this);
  // The page receives the shared state itself, so the slot or stock it needs must be written to
  // m_stateData before this call. When it reports back, the deck is read from the mirror again.
  pages->OpenPickPage(path, m_stateData, [self] {
    if (self != nullptr) self->SelectDeck();
  });
}

void HomeDeckViewController::UnitSelect(int iconInvId) {
  if (!CheckPermitInteraction(InteractionType::UnitSelect)) return;
  // The icon reports an inventory id, while the pages work with a slot index, so the id is looked
  // up in the mirror's deck. A negative result means icon and deck disagree; it is logged and must
  // not reach selectSlotIndex.
  const int index = Formation().GetDeckData(m_selectDeckId)->IndexOfUnitInvId(iconInvId);
  if (index < 0) {
    engine::Debug::LogError("deck: unit " + std::to_string(iconInvId) + " is not in deck " + std::to_string(m_selectDeckId));
    return;
  }
  ShowUnitSelect(index);
}

void HomeDeckViewController::OnEmptySelect(int slot) {
  if (!CheckPermitInteraction(InteractionType::EmptySelect)) return;
  ShowUnitSelect(slot);
}

void HomeDeckViewController::ShowUnitSelect(int index) {
  m_stateData->selectSlotIndex = index;
  CreateDeckView(UnitSelectPath);
}

void HomeDeckViewController::OnBundleButton() {
  if (!CheckPermitInteraction(InteractionType::Bundle)) return;
  // The page for several units gets a copy of its own, taken afresh on each press, so picks from
  // an earlier visit are not left in it.
  m_stateData->formationDeckStock = EditCopy(m_selectDeckId);
  CreateDeckView(UnitSelectMultPath);
}

void HomeDeckViewController::OnBomSelect() {
  if (!CheckPermitInteraction(InteractionType::EmptySelect)) return;
  CreateDeckView(BomSelectPath);
}

void HomeDeckViewController::BomSelect(int) {
  // A filled and an empty bom slot lead to the same page. OnBomSelect asks the gate again, but
  // both types fall under its default case, so a refusal returns here and the toast plays once.
  if (!CheckPermitInteraction(InteractionType::UnitSelect)) return;
  OnBomSelect();
}

void HomeDeckViewController::OnFriendSelect() {
  if (m_friendGreyed) {
    // If the message table has no row for this key, a general search error text takes its place.
    const MessageData text = cMessageExpand::GetMessage(eMessage::QUEST_CAN_NOT_SELECT_RENTAL);
    PlayToast(text.HasRow() ? text.message() : Text(eMessage::FOLLOW_TEXT_SEARCH_ERROR));
    return;
  }
  FriendSelect();
}

void HomeDeckViewController::FriendSelect() {
  auto& friends = UserData::Instance()->FriendState;
  if (!friends.NotFollowingFriends().empty()) {
    const auto stamp = ClientTime::TryGetTimestamp(UpdateRentalUnitsStamp);
    // The list in memory is reused while its stamp is at most RentalStaleMinutes old, and also
    // when there is no stamp. If the limit were 10, an age of exactly 10 minutes would pass and
    // one second more would not.
    if (!stamp || ClientTime::Now() - *stamp <= engine::TimeSpan::FromMinutes(RentalStaleMinutes)) {
      CreateDeckView(RentalSelectPath);
      return;
    }
    // An outdated list is dropped together with the current rental choice before new data is
    // requested. An empty list goes directly to the request and leaves the choice alone.
    friends.UnselectFriend();
    friends.ClearNotFollowingFriends();
  }
  engine::Ref<HomeDeckViewController> self(this);
  // Rental units come first and the follow list second; the page opens after both. The stamp is
  // set when the answer is in, so a request without an answer does not make old data look fresh.
  RequestRentalUnits([self] {
    if (self == nullptr) return;
    ClientTime::UpdateTimestampByNow(UpdateRentalUnitsStamp);
    self->FetchFollowPage("");
  });
}

void HomeDeckViewController::FetchFollowPage(const std::string& token) {
  engine::Ref<HomeDeckViewController> self(this);
  // Each call fetches one page and calls itself with the returned token until that token is empty.
  // If the answers carry tokens a, b and then none, three requests are made and the page opens
  // once, after the third.
  RequestFollowFriends(token, [self](const std::string& next) {
    if (self == nullptr) return;
    if (!next.empty()) {
      self->FetchFollowPage(next);
      return;
    }
    ClientTime::UpdateTimestampByNow(UpdateFriendsStamp);
    self->CreateDeckView(RentalSelectPath);
  });
}

void HomeDeckViewController::RequestRentalUnits(std::function<void()> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // Without server access done is not called, so the chain begun in FriendSelect ends here and no
  // page opens.
  if (access == nullptr) {
    engine::Debug::LogError("deck: no server access; the rental units are not fetched");
    return;
  }
  access->GetRentalUnits([done = std::move(done)](const auto&) { done(); }, nullptr);
}

void HomeDeckViewController::RequestFollowFriends(const std::string& token, std::function<void(const std::string&)> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("deck: no server access; the follow list is not fetched");
    return;
  }
  auto answer = [done = std::move(done)](const std::shared_ptr<ServerData::ResponseDataBase>& response) {
    // A missing response or token becomes an empty string, which FetchFollowPage takes as the end
    // of the list.
    done(response != nullptr ? response->sequenceToken.value_or("") : std::string());
  };
  if (token.empty()) {
    access->GetFollowFriends(std::move(answer), nullptr);
  } else {
    access->GetFollowFriendsByToken(token, std::move(answer), nullptr);
  }
}

void HomeDeckViewController::FrindUnitSelect() {
  if (!CheckPermitInteraction(InteractionType::UnitSelect)) return;
  OnFriendSelect();
}

void HomeDeckViewController::UnitLongSelect(int iconInvId) {
  if (!CheckPermitInteraction(InteractionType::UnitLongSelect)) return;
  OpenDetail(UnitDetailPath, iconInvId);
}

void HomeDeckViewController::BomLongSelect(int iconInvId) {
  if (!CheckPermitInteraction(InteractionType::UnitLongSelect)) return;
  OpenDetail(BomDetailPath, iconInvId);
}

void HomeDeckViewController::FrindUnitLongSelect(int) {
  if (!CheckPermitInteraction(InteractionType::UnitLongSelect)) return;
  // The id from the icon is not used; the unit comes from FriendState. m_detailOpen is not raised
  // here, so this window does not cause a redraw in OnInfrontPage.
  const auto& rental = UserData::Instance()->FriendState.SelectedRentalUnit;
  if (rental == nullptr) return;
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  pages->OpenRentalUnitDetail(GameDataBuilders::CreatePlayerData(rental.get(), true));
}

void HomeDeckViewController::OpenDetail(const std::string& path, int invId) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  // Despite its name, selectUnitIndex receives an inventory id here, not a position in the deck.
  m_stateData->selectUnitIndex = invId;
  // Raised only once the page service is found, because without a window the next OnInfrontPage
  // would redraw for nothing. Either the callback below or OnInfrontPage clears it.
  m_detailOpen = true;
  engine::Ref<HomeDeckViewController> self(this);
  pages->OpenPickPage(path, m_stateData, [self] {
    if (self == nullptr) return;
    self->m_detailOpen = false;
    self->SelectDeck();
  });
}

void HomeDeckViewController::OnAttachAbilityClick(int slot, int abilityIndex) {
  if (AbilityDataBase::Instance()->GetPossessAttachAbilityIds().empty()) {
    PlayToast(Text(eMessage::COMMON_NOT_POSS_SUB_SKILL));
    return;
  }
  const auto slotData = Formation().GetDeckData(m_selectDeckId)->GetDeckSlot(slot);
  // The index has to lie within this slot's own ability list. With 2 entries, 0 and 1 pass, while
  // 2 or -1 ends the call without a message.
  if (slotData == nullptr || slotData->IsEmpty() || abilityIndex < 0 ||
      abilityIndex >= static_cast<int>(slotData->AttachAbilityIds.size())) {
    return;
  }
  m_stateData->selectSlotIndex = slot;
  m_stateData->selectUnitIndex = slotData->Id;
  m_stateData->selectAbilityIndex = abilityIndex;
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<HomeDeckViewController> self(this);
  pages->OpenPickPage(AttachAbilityPath, m_stateData, [self] {
    if (self != nullptr) self->OnAttachAbilityChange();
  });
}

// Uses Refresh alone, so unlike SelectDeck it draws the mirror's deck without checking, correcting
// or sending it.
void HomeDeckViewController::OnAttachAbilityChange() { Refresh(*Formation().GetDeckData(m_selectDeckId)); }

void HomeDeckViewController::ChangeSkill(int slot) {
  if (!CheckPermitInteraction(InteractionType::ChangeSkill)) return;
  std::shared_ptr<DeckData> deck = EditCopy(m_selectDeckId);
  const auto slotData = deck->GetDeckSlot(slot);
  if (slotData == nullptr || slotData->IsEmpty()) return;
  slotData->SetSkillIndex(UserData::Instance()->ExSkill().GetNextExSkillIndex(slotData->Id, slotData.get()));
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().OverwriteDeckData(*deck);
    // The answer can arrive after another tab was chosen. The mirror takes the change regardless,
    // but the screen is redrawn only while this deck is still the selected one.
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->Refresh(*deck);
  });
}

void HomeDeckViewController::ToggleAutoSkill(int slot) {
  if (!CheckPermitInteraction(InteractionType::ToggleAutoSkill)) return;
  if (slot < 0 || slot >= static_cast<int>(m_slots.size())) return;
  // The new value is the opposite of what Refresh last stored in m_slots, that is, of what the
  // player sees. The range check above protects this direct access.
  const bool isOn = !m_slots[static_cast<std::size_t>(slot)].autoSkill;
  std::shared_ptr<DeckData> deck = EditCopy(m_selectDeckId);
  if (deck->GetDeckSlot(slot) == nullptr || deck->GetDeckSlot(slot)->IsEmpty()) return;
  deck->SetAutoSkill(slot, isOn);
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().OverwriteDeckData(*deck);
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->Refresh(*deck);
  });
}

void HomeDeckViewController::ToggleFriendAutoSkill() {
  if (!CheckPermitInteraction(InteractionType::ToggleAutoSkill)) return;
  auto& friends = UserData::Instance()->FriendState;
  // The rental unit's setting is kept in FriendState and not in a deck, so there is no copy to
  // edit and nothing is sent with SendTeam.
  friends.SetSelectedRentalUnitAutoSkill(!friends.SelectedRentalUnitAutoSkill);
}

bool HomeDeckViewController::IsFriendAutoSkillEnabled() const {
  const auto& friends = UserData::Instance()->FriendState;
  if (friends.SelectedRentalUnit == nullptr) return false;
  const auto card = GameDataFactory::Instance()->GetUnitCard(friends.SelectedRentalUnit->CharaId, eBattleObjectType::Player);
  if (card == nullptr) return false;
  const std::vector<int> ids = card->SkillIds();
  const int index = friends.SelectedRentalUnit->ActiveRentalUnitSkillIndex;
  // Like a missing unit or card, an index outside the card's skills counts as not enabled. With 3
  // skills, 0 to 2 go on to the lookup and 3 returns false.
  if (index < 0 || index >= static_cast<int>(ids.size())) return false;
  const cSkillData* row = SkillDataBase::Instance()->GetSkillData(ids[static_cast<std::size_t>(index)]);
  // Only a skill row that forbids auto skill turns it off; a skill without a row counts as
  // enabled.
  return row == nullptr || !row->isInvalidAutoSkill;
}

void HomeDeckViewController::OnResetButton() {
  engine::Ref<HomeDeckViewController> self(this);
  // Fixed at the press, so a yes resets the deck the question was asked for, even if the selection
  // has changed meanwhile.
  const int deckId = m_selectDeckId;
  OpenResetQuestion([self, deckId] {
    if (self != nullptr) self->ResetDeck(deckId);
  });
}

void HomeDeckViewController::ResetDeck(int deckId) {
  // A newly built deck with the default name is sent, so nothing of the old one has to be cleared
  // by hand.
  auto deck = std::make_shared<DeckData>(deckId, DeckData::FormatDefaultName(deckId), DeckData::MaxSlots);
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    // The mirror is cleared before the screen is tested, so it follows the server even when the
    // screen is gone. SelectDeck below reads the mirror and would draw the old units if it ran
    // earlier.
    Formation().ClearDeck(deck->DeckNum());
    Formation().GetDeckData(deck->DeckNum())->SetDefaultName();
    TrackingService::SendTeamChangeEvent();
    if (self == nullptr) return;
    self->SelectDeck();
    self->SetTabText(deck->DeckNum(), deck->DeckName());
  });
}

void HomeDeckViewController::OnInputDeckName(int tabId) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<HomeDeckViewController> self(this);
  pages->OpenDeckNameInput(InputDeckNamePath, Formation().GetDeckData(tabId)->DeckName(), DeckNameLimit,
                           [self, tabId](const std::string& text) {
                             if (self != nullptr) self->OnDecideDeckName(tabId, text);
                           });
}

void HomeDeckViewController::OnDecideDeckName(int deckId, std::string entered) {
  const auto text = cPopupInputDeckName::EditedText(std::move(entered), Formation().GetDeckData(deckId)->DeckName());
  // No value means there is no new name to store: nothing is sent, and tab and mirror stay as they
  // are.
  if (!text) return;
  std::shared_ptr<DeckData> deck = EditCopy(deckId);
  deck->SetDeckName(*text);
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().OverwriteDeckData(*deck);
    TrackingService::SendTeamChangeEvent();
    // Refresh draws no deck name, so updating the tab is enough, whichever deck is selected by
    // now.
    if (self != nullptr) self->SetTabText(deck->DeckNum(), deck->DeckName());
  });
}

void HomeDeckViewController::CoNoticeSanitize(std::function<void()> callback) {
  engine::Ref<HomeDeckViewController> self(this);
  // Hands over the flags collected in m_stateData together with a function that opens the notice,
  // so the helper decides whether a notice is due and this class supplies the window.
  cDeckStateUtl::CoNoticeSanitize(*m_stateData, NoticeOrder, std::move(callback),
                                  [self](int order, std::function<void()> closed) {
                                    if (self != nullptr) self->OpenNotice(order, std::move(closed));
                                  });
}

void HomeDeckViewController::SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) {
  // Common way out for the deck edits of this class. The mirror is not touched here; callers put
  // that step into onSuccess, so a refused edit leaves the mirror's deck in place.
  cDeckStateUtl::SendTeam(deck, std::move(onSuccess));
}

void HomeDeckViewController::OpenNotice(int orderInLayer, std::function<void()> closed) {
  cDeckStateUtl::OpenSubSkillNotice(orderInLayer, std::move(closed));
}

void HomeDeckViewController::OpenResetQuestion(std::function<void()> yes) {
  WindowMessagePopupManager::BaseYesNoWindow(NoticeOrder, cMessageExpand::GetMessage(eMessage::TEAM_RESET),
                                             Text(eMessage::COMMON_BUTTON_YES), Text(eMessage::COMMON_BUTTON_NO),
                                             std::move(yes), nullptr, nullptr);
}

void HomeDeckViewController::OnCopyButton() {
  // The source is the deck selected now. Clearing copyDeckTeamInfo makes CopyTeam use this id and
  // lets the gate accept presses on the slots during copying.
  m_stateData->selectCopyDeck = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1);
  m_stateData->copyDeckTeamInfo = nullptr;
  StartCopyMode();
}

void HomeDeckViewController::StartCopyMode() {
  m_copyButtonsShown = true;
  ShowCopyButtons();
  // Right after OnCopyButton, source and selected deck are the same, so paste starts out greyed
  // until another tab is chosen.
  PasteButtonSettings();
}

void HomeDeckViewController::ShowCopyButtons() {
  Show(m_resetButton.get(), !m_copyButtonsShown);
  Show(m_copyButton.get(), !m_copyButtonsShown);
  Show(m_cancelButton.get(), m_copyButtonsShown);
  Show(m_pasteButton.get(), m_copyButtonsShown);
  // Greyed to match CheckPermitInteraction, which refuses both actions throughout copy mode.
  if (m_bundleButton != nullptr) m_bundleButton->SetGrayout(m_copyButtonsShown);
  if (m_autoSelectButton != nullptr) m_autoSelectButton->SetGrayout(m_copyButtonsShown);
}

void HomeDeckViewController::PasteButtonSettings() {
  // Computed before the null test, because CheckPermitInteraction reads the flag even if there is
  // no button. With deck 2 as the source, tab 2 greys paste and tab 3 frees it; the -1 set by
  // CancelCopy equals no deck id.
  m_pasteGreyed = m_selectDeckId == m_stateData->selectCopyDeck;
  if (m_pasteButton == nullptr) return;
  m_pasteButton->ResetTriggers();
  m_pasteButton->SetGrayout(m_pasteGreyed);
}

void HomeDeckViewController::OnPasteButton() {
  if (!CheckPermitInteraction(InteractionType::Paste)) return;
  engine::Ref<HomeDeckViewController> self(this);
  OpenPasteQuestion([self] {
    if (self == nullptr) return;
    self->CopyTeam([self](std::shared_ptr<DeckData> deck) {
      if (self == nullptr) return;
      // The order matters: CancelCopy clears copyDeckTeamInfo, which the popup needs, and redraws
      // from the mirror, which must hold the pasted deck by then.
      if (self->m_stateData->copyDeckTeamInfo != nullptr) self->CheckOpenNotPossUnitPopup();
      Formation().OverwriteDeckData(*deck);
      self->CancelCopy();
    });
  });
}

void HomeDeckViewController::CopyTeam(DeckCallback callback) {
  // A handed-in team takes precedence; selectCopyDeck counts only when there is none.
  if (m_stateData->copyDeckTeamInfo != nullptr) {
    CopyTeam(*m_stateData->copyDeckTeamInfo, std::move(callback));
  } else {
    CopyTeam(m_stateData->selectCopyDeck, std::move(callback));
  }
}

void HomeDeckViewController::CopyTeam(const IBattleTeamInfo& teamInfo, DeckCallback callback) {
  SetTeam(DeckTeamCopy::FromTeam(teamInfo), std::move(callback));
}

void HomeDeckViewController::CopyTeam(int FromId, DeckCallback callback) {
  // Covers the -1 that CancelCopy stores: nothing is sent and the callback is not called.
  if (FromId <= 0) return;
  SetTeam(DeckTeamCopy::FromDeck(*Formation().GetDeckData(FromId)), std::move(callback));
}

void HomeDeckViewController::SetTeam(const DeckTeamCopy::Paste& paste, DeckCallback callback) {
  // The target is the deck in the save, which SelectTeamTab keeps in step with the chosen tab; the
  // source has already been turned into paste.
  std::shared_ptr<DeckData> deck = EditCopy(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1));
  // The name is taken over only if the source supplies one and the target is not flagged as new.
  // The bom likewise stays when paste has none, while the static buff switch and the slots are
  // replaced in every case.
  if (paste.deckName && !deck->NewFlag()) deck->SetDeckName(*paste.deckName);
  if (paste.bomInvId) deck->SetBom(*paste.bomInvId);
  deck->SetEnableBomStaticBuff(paste.enableBomStaticBuff);
  deck->SetSlots(paste.slots);
  // Checked after the slots are set, so the pasted abilities are covered and the server receives
  // the corrected deck. The notice itself comes with a later draw.
  if (deck->Sanitize()) {
    m_stateData->noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
        static_cast<int>(m_stateData->noticeSanitizeFlags) |
        static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
  }
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck, callback = std::move(callback)] {
    TrackingService::SendTeamChangeEvent();
    // Only the bom is drawn here, and only if the target is still selected; the rest is up to the
    // callback, which OnPasteButton ends with a full redraw.
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->SetupBom(deck->GetBom());
    if (callback) callback(deck);
  });
}

void HomeDeckViewController::CheckOpenNotPossUnitPopup() {
  if (m_stateData->copyDeckTeamInfo == nullptr) return;
  const std::vector<std::shared_ptr<PlayerData>> units = DeckTeamCopy::NotPossessed(*m_stateData->copyDeckTeamInfo);
  if (units.empty()) return;
  // One id per unit, made from the length of the list alone; the loop pairs units and ids by
  // position.
  const std::vector<int> ids = DeckTeamCopy::ListIds(units.size());
  std::vector<std::shared_ptr<cIconKeysDataUnit>> icons;
  for (std::size_t i = 0; i < units.size(); ++i) {
    icons.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, units[i], ids[i]));
  }
  OpenNotPossUnitPopup(std::move(icons));
}

void HomeDeckViewController::OnCopyCancelButton() {
  const std::shared_ptr<IBattleTeamInfo> team = m_stateData->copyDeckTeamInfo;
  if (team == nullptr) {
    CancelCopy();
    return;
  }
  // A team from outside leads back to where it came from: the quest with its detail open, or the
  // battle log with the same file. Other kinds just leave copy mode on this screen.
  switch (team->Kind()) {
    case IBattleTeamInfo::Origin::ClearDeck: {
      auto cmd = std::make_shared<QuestStateController::StateCmd>(team->QuestId(), false);
      cmd->SetShowDetail(true);
      HomeScene::ChangeHomeState(cmd);
      return;
    }
    case IBattleTeamInfo::Origin::BattleLog: {
      auto cmd = std::make_shared<HomeStateController::StateCmd>(HomeStateCmd::AddState::OpenBattleLog);
      cmd->SetSelectBattleLogFile(team->FileName());
      HomeScene::ChangeHomeState(cmd);
      return;
    }
    default: CancelCopy(); return;
  }
}

void HomeDeckViewController::CancelCopy() {
  // The source is cleared before SelectDeck, because the redraw calls PasteButtonSettings, which
  // compares the selected deck with it.
  m_stateData->selectCopyDeck = -1;
  m_stateData->copyDeckTeamInfo = nullptr;
  m_copyButtonsShown = false;
  ShowCopyButtons();
  SelectDeck();
}

void HomeDeckViewController::OnAutoSelectButton() {
  if (!CheckPermitInteraction(InteractionType::AutoSelect)) return;
  engine::Ref<HomeDeckViewController> self(this);
  OpenAutoSelectPopup(
      [self](std::function<bool(const PlayerData&)> isTarget, int orderInLayer, std::function<void()> close) {
        if (self == nullptr) return;
        // False means the filter matched no unit. The message then opens 50 layers above the
        // popup, for example at 150 when the popup is at 100, so that it is not covered.
        if (!self->AutoSelectDeck(isTarget)) {
          // The popup stays open for another choice.
          self->OpenAutoSelectNotPossess(orderInLayer + 50);
          return;
        }
        if (close) close();
      });
}

bool HomeDeckViewController::AutoSelectDeck(const std::function<bool(const PlayerData&)>& predicate) {
  const std::vector<std::shared_ptr<PlayerData>> candidates = DeckAutoFill::Candidates(predicate);
  // The result tells whether there was anything to choose from, not whether the server accepted
  // it; the popup may therefore close before the answer arrives.
  if (candidates.empty()) return false;
  AutoSelectDeck(candidates);
  return true;
}

// The null predicate asks for candidates without a filter. An empty result is not caught here,
// unlike in the overload above.
void HomeDeckViewController::AutoSelectDeck() { AutoSelectDeck(DeckAutoFill::Candidates(nullptr)); }

void HomeDeckViewController::AutoSelectDeck(const std::vector<std::shared_ptr<PlayerData>>& posessPlayerDataList) {
  std::shared_ptr<DeckData> deck = EditCopy(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1));
  DeckAutoFill::Fill(*deck, GetAutoSelectInvIds(posessPlayerDataList));
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().OverwriteDeckData(*deck);
    TrackingService::SendTeamChangeEvent();
    // Shown once accepted; showing also checks its sub-skills and sends a corrected deck again.
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->SelectTeamDeck(deck->DeckNum());
  });
}

std::vector<int> HomeDeckViewController::GetAutoSelectInvIds(
    const std::vector<std::shared_ptr<PlayerData>>& candidates) const {
  // The number of slots on this screen, not the slot count of a particular deck, is passed as the
  // size of the choice.
  return DeckAutoFill::GetAutoSelectInvIds(candidates, static_cast<int>(m_slots.size()));
}

void HomeDeckViewController::OpenPasteQuestion(std::function<void()> yes) {
  // Only the yes button has a handler, so any other way of closing the question leaves copy mode
  // and both decks unchanged.
  WindowMessagePopupManager::BaseYesNoWindow(NoticeOrder, cMessageExpand::GetMessage(eMessage::TEAM_PASTE),
                                             Text(eMessage::COMMON_BUTTON_YES), Text(eMessage::COMMON_BUTTON_NO),
                                             std::move(yes), nullptr, nullptr);
}

void HomeDeckViewController::OpenNotPossUnitPopup(std::vector<std::shared_ptr<cIconKeysDataUnit>> icons) {
  cDeckViewNotPossUnitPopup::Open(NotPossUnitPopupPath, std::move(icons));
}

void HomeDeckViewController::OpenAutoSelectPopup(
    std::function<void(std::function<bool(const PlayerData&)>, int, std::function<void()>)> decide) {
  auto popup = ServiceLocator::Find<IAutoSelectDeckPopup>();
  // Without a registered popup decide is not called, and the deck stays as it is.
  if (popup == nullptr) return;
  popup->Open(std::move(decide));
}

void HomeDeckViewController::OpenAutoSelectNotPossess(int orderInLayer) {
  WindowMessagePopupManager::OpenSimpleOK(
      orderInLayer, cMessageExpand::GetMessage(eMessage::UNIT_AUTO_SELECT_DECK_NOT_POSSESS), nullptr, nullptr);
}

void HomeDeckViewController::OpenStaticBuffView(std::shared_ptr<DeckData> deck, std::function<void()> changed) {
  BomStaticBuffView::Open(std::move(deck), std::move(changed));
}
