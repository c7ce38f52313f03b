/*
 * Runs the page where the player arranges the team for a board game run. Setup must come first: it
 * takes the run's deck from the context, removes units already used, fills an empty deck
 * automatically and puts the deck into the shared view state. The button and icon handlers then
 * change the deck directly or open another page over that same state. Changes to the slots end in
 * UpdateTeamDeck, which sanitizes the deck and redraws slots and bom from it, so the deck and not
 * the widgets is the source of what is shown.
 */
#include "boardgame/scene/SugorokuDeckViewController.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/decks/TemporaryDeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "boardgame/core/cSugorokuContext.h"
#include "deck/autofill/DeckAutoFill.h"
#include "deck/autofill/IAutoSelectDeckPopup.h"
#include "deck/organise/IDeckPickPages.h"
#include "deck/organise/cDeckStateUtl.h"
#include "deck/support/BomStaticBuffView.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/support/HomeWindowPageBomDetail.h"

namespace {

// 0 stands for no unit: the data is null or of another icon type.
int SugorokuDeckIconId(const std::shared_ptr<cIconKeysData>& data) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(data);
  return unit != nullptr ? unit->Id : 0;
}

std::string SugorokuDeckText(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

}  // namespace

void SugorokuDeckViewController::Awake() {
  ISugorokuDeckView::Awake();
  // Setup binds the handlers again. They are assigned, not added, so the second binding replaces
  // the first and a press is handled once.
  BindIconHandlers();
  if (m_toast != nullptr) m_toast->Init();
}

void SugorokuDeckViewController::BindIconHandlers() {
  engine::Ref<SugorokuDeckViewController> self(this);
  for (const engine::Ref<DeckUnitSlot>& slot : m_slots) {
    if (slot == nullptr || slot->Icon == nullptr) continue;
    slot->Icon->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->UnitSelect(data);
    };
    slot->Icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->UnitLongSelect(data);
    };
  }
  if (m_bom.Icon != nullptr) {
    m_bom.Icon->OnIconSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->BomSelect(data);
    };
    m_bom.Icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->BomLongSelect(data);
    };
  }
}

// The list is read from the context on each call, so a unit added to it later is left out of the
// next automatic fill. Without a context no unit counts as used.
bool SugorokuDeckViewController::IsAlreadySortie(int invId) const {
  if (m_context == nullptr) return false;
  const std::vector<int>& used = m_context->AlreadySortieUnitInvIdList();
  return std::find(used.begin(), used.end(), invId) != used.end();
}

// Can be called again. A null stateData is replaced by a fresh one, so there is a state to write
// to. Without a run deck the error is logged and the slots stay as they are; m_deckData is then
// null, which the handlers test for.
void SugorokuDeckViewController::Setup(std::shared_ptr<cDeckViewStateData> stateData,
                                       std::shared_ptr<cSugorokuContext> context) {
  m_stateData = stateData != nullptr ? std::move(stateData) : std::make_shared<cDeckViewStateData>();
  m_context = std::move(context);
  m_deckData = m_context != nullptr ? m_context->DeckData() : nullptr;
  // The pick pages get this state, and through it the run's own deck.
  m_stateData->editDeckData = m_deckData;
  if (m_deckData == nullptr) {
    engine::Debug::LogError("board game: the sortie has no run deck");
    return;
  }
  BindIconHandlers();
  if (m_lockedSlot != nullptr) m_lockedSlot->SetActive(false);
  // Copies from an earlier Setup go first, otherwise the locked markers would pile up.
  for (const auto& copy : m_lockedCopies) {
    if (copy != nullptr) engine::Destroy(copy.get());
  }
  m_lockedCopies.clear();
  const int count = m_deckData->SlotCount();
  for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) {
    const engine::Ref<DeckUnitSlot>& widget = m_slots[static_cast<std::size_t>(i)];
    if (widget == nullptr) continue;
    widget->gameObject()->SetActive(i < count);
    // With 5 widgets and a deck of 3 slots, widgets 3 and 4 are hidden and a copy of the locked
    // marker is put at the place of each. Without a marker they are just hidden.
    if (i < count || m_lockedSlot == nullptr) continue;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(m_lockedSlot, widget->transform()->parent());
    if (copy == nullptr) continue;
    copy->transform()->SetLocalPosition(widget->transform()->localPosition());
    copy->SetActive(true);
    m_lockedCopies.push_back(copy);
  }
  // m_context cannot be null here: the deck came from it, and a null deck has already returned.
  const std::vector<int>& used = m_context->AlreadySortieUnitInvIdList();
  m_deckData->RemoveInvIds(&used);
  // Used units are removed before this test, so a deck made up only of used units counts as empty
  // and is filled anew.
  if (m_deckData->IsEmpty()) {
    // AutoSelectDeck redraws by itself on success; the explicit call covers a player with no unit
    // left to choose.
    if (!AutoSelectDeck(nullptr)) UpdateTeamDeck();
  } else {
    UpdateTeamDeck();
  }
  // UpdateTeamDeck does not touch the static buff buttons, so they are set here.
  OnBomStaticBuffChange();
}

// Opening and coming to the front both raise the notice, because UpdateTeamDeck skips it while the
// page is not active.
void SugorokuDeckViewController::OnStartOpenPage() { CoNoticeSanitize(nullptr); }
void SugorokuDeckViewController::OnInfrontPage() { CoNoticeSanitize(nullptr); }

// PageOrderOffset is added to the canvas order to place the notice relative to the page. Without a
// view state nothing is shown and the callback is not called.
void SugorokuDeckViewController::CoNoticeSanitize(std::function<void()> callback) {
  if (m_stateData == nullptr) return;
  cDeckStateUtl::CoNoticeSanitize(
      *m_stateData, m_stateData->canvasOrderInLayer + PageOrderOffset, std::move(callback),
      [](int order, std::function<void()> closed) { cDeckStateUtl::OpenSubSkillNotice(order, std::move(closed)); });
}

void SugorokuDeckViewController::OnResetButton() {
  engine::Ref<SugorokuDeckViewController> self(this);
  OpenResetQuestion([self] {
    if (self != nullptr) self->ResetDeck();
  });
}

void SugorokuDeckViewController::OpenResetQuestion(std::function<void()> yes) {
  WindowMessagePopupManager::BaseYesNoWindow(
      m_stateData != nullptr ? m_stateData->canvasOrderInLayer + PageOrderOffset : HomeDeckViewController::NoticeOrder,
      cMessageExpand::GetMessage(eMessage::TEAM_RESET), SugorokuDeckText(eMessage::COMMON_BUTTON_YES),
      SugorokuDeckText(eMessage::COMMON_BUTTON_NO), std::move(yes), nullptr, nullptr);
}

void SugorokuDeckViewController::ResetDeck() {
  if (m_deckData == nullptr) return;
  m_deckData->ResetDeck();
  UpdateTeamDeck();
}

// The page learns its target from the shared view state, so callers write the selection there
// first. The team is redrawn when the page calls back.
void SugorokuDeckViewController::CreateDeckView(const std::string& path) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr || m_stateData == nullptr) {
    engine::Debug::LogError("board game: nothing opens the deck page " + path);
    return;
  }
  engine::Ref<SugorokuDeckViewController> self(this);
  pages->OpenPickPage(path, m_stateData, [self] {
    if (self != nullptr) self->UpdateTeamDeck();
  });
}

void SugorokuDeckViewController::OnBundleButton() {
  if (m_deckData == nullptr || m_stateData == nullptr) return;
  // A separate deck object built from the current one; editDeckData still refers to the run's
  // deck.
  m_stateData->formationDeckStock = std::make_shared<TemporaryDeckData>(*m_deckData);
  CreateDeckView(UnitSelectMultPath);
}

void SugorokuDeckViewController::OnEmptySelect(int index) { ShowUnitSelect(index); }

void SugorokuDeckViewController::ShowUnitSelect(int slotNumber) {
  if (m_stateData == nullptr) return;
  m_stateData->selectSlotIndex = slotNumber;
  CreateDeckView(UnitSelectPath);
}

void SugorokuDeckViewController::UnitSelect(const std::shared_ptr<cIconKeysData>& data) {
  if (m_deckData == nullptr) return;
  // The icon reports a unit, not a slot, so the slot is looked up; a unit not found in the deck
  // opens nothing.
  const int index = m_deckData->IndexOfUnitInvId(SugorokuDeckIconId(data));
  if (index >= 0) ShowUnitSelect(index);
}

void SugorokuDeckViewController::OnBomSelect() { CreateDeckView(BomSelectPath); }

void SugorokuDeckViewController::UnitLongSelect(const std::shared_ptr<cIconKeysData>& data) {
  const int invId = SugorokuDeckIconId(data);
  if (invId == 0) return;
  engine::Ref<SugorokuDeckViewController> self(this);
  HomeWindowPageUnitDetailRework::Open(
      invId, nullptr,
      [self](engine::Ref<HomeWindowPageUnitDetailRework> window) {
        if (window == nullptr) return;
        // Once the window has finished closing, only the attached abilities are refreshed, not the
        // whole team.
        window->AddFinishCloseFunction([self] {
          if (self != nullptr) self->OnAttachAbilityChange();
        });
      },
      false, true, false, false, HomeWindowPageUnitDetailRework::DetailPattern::Normal, std::nullopt, m_deckData);
}

void SugorokuDeckViewController::BomLongSelect(const std::shared_ptr<cIconKeysData>& data) {
  const int invId = SugorokuDeckIconId(data);
  if (invId == 0) return;
  engine::Ref<SugorokuDeckViewController> self(this);
  HomeWindowPageBomDetail::Open(
      invId, nullptr,
      [self](engine::Ref<HomeWindowPageBomDetail> window) {
        if (window == nullptr) return;
        // Unlike the unit detail, this refreshes as closing starts and with the full
        // UpdateTeamDeck, which also redraws the bom icon.
        window->AddStartCloseFunction([self] {
          if (self != nullptr) self->UpdateTeamDeck();
        });
      },
      false, false);
}

void SugorokuDeckViewController::OnAutoSelectButton() {
  auto popup = ServiceLocator::Find<IAutoSelectDeckPopup>();
  if (popup == nullptr) return;
  engine::Ref<SugorokuDeckViewController> self(this);
  popup->Open([self](std::function<bool(const PlayerData&)> isTarget, int orderInLayer, std::function<void()> close) {
    if (self == nullptr) return;
    // When no usable unit passes the filter, the deck stays as it was and close is not called, so
    // the player can try another filter after the message.
    if (!self->AutoSelectDeck(isTarget)) {
      WindowMessagePopupManager::OpenSimpleOK(orderInLayer + PageOrderOffset,
                                              cMessageExpand::GetMessage(eMessage::UNIT_AUTO_SELECT_DECK_NOT_POSSESS),
                                              nullptr, nullptr);
      return;
    }
    if (close) close();
  });
}

// Candidates are the owned units minus those already used and those the filter turns down; an
// empty filter accepts every unit. False means the deck was neither written nor redrawn. On
// success the picks replace the slots as one list and the page is redrawn here, so callers need
// not do it.
bool SugorokuDeckViewController::AutoSelectDeck(const std::function<bool(const PlayerData&)>& filter) {
  if (m_deckData == nullptr) return false;
  std::vector<std::shared_ptr<PlayerData>> candidates;
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    if (IsAlreadySortie(invId)) continue;
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit == nullptr || (filter && !filter(*unit))) continue;
    candidates.push_back(std::move(unit));
  }
  if (candidates.empty()) return false;
  m_deckData->SetSlots(DeckAutoFill::GetAutoSelectInvIds(candidates, m_deckData->SlotCount()));
  UpdateTeamDeck();
  return true;
}

void SugorokuDeckViewController::ChangeSkill(int slot) {
  const auto slotData = m_deckData != nullptr ? m_deckData->GetDeckSlot(slot) : nullptr;
  if (slotData == nullptr || slotData->IsEmpty()) return;
  slotData->SetSkillIndex(UserData::Instance()->ExSkill().GetNextExSkillIndex(slotData->Id, slotData.get()));
  UpdateTeamDeck();
}

void SugorokuDeckViewController::ToggleAutoSkill(int slot) {
  if (m_deckData == nullptr || slot < 0 || slot >= static_cast<int>(m_slots.size())) return;
  const engine::Ref<DeckUnitSlot>& widget = m_slots[static_cast<std::size_t>(slot)];
  const auto slotData = m_deckData->GetDeckSlot(slot);
  if (widget == nullptr || slotData == nullptr || slotData->IsEmpty()) return;
  // When the widget has a toggle, its shown state decides; otherwise the slot's value does. The
  // opposite is then stored.
  const bool isOn = widget->AutoSkillToggleButton != nullptr ? widget->AutoSkillToggleButton->IsOn : slotData->AutoSkill;
  m_deckData->SetAutoSkill(slot, !isOn);
  UpdateTeamDeck();
}

void SugorokuDeckViewController::OnAttachAbilityClick(int slot, int abilityIndex) {
  // Tested before the slot, so the toast appears on an empty slot too.
  if (AbilityDataBase::Instance()->GetPossessAttachAbilityIds().empty()) {
    PlayToast(SugorokuDeckText(eMessage::COMMON_NOT_POSS_SUB_SKILL));
    return;
  }
  const auto slotData = m_deckData != nullptr ? m_deckData->GetDeckSlot(slot) : nullptr;
  if (slotData == nullptr || slotData->IsEmpty() || m_stateData == nullptr) return;
  m_stateData->selectSlotIndex = slot;
  // Despite its name this field carries the unit's id, the one its data is built from.
  m_stateData->selectUnitIndex = slotData->Id;
  m_stateData->selectAbilityIndex = abilityIndex;
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<SugorokuDeckViewController> self(this);
  pages->OpenPickPage(AttachAbilityPath, m_stateData, [self] {
    if (self != nullptr) self->OnAttachAbilityChange();
  });
}

// Lighter than UpdateTeamDeck: it passes the ability ids to the widgets without sanitizing the
// deck or rebuilding units. The loop stops at the shorter of deck and widget list.
void SugorokuDeckViewController::OnAttachAbilityChange() {
  if (m_deckData == nullptr) return;
  for (int i = 0; i < m_deckData->SlotCount() && i < static_cast<int>(m_slots.size()); ++i) {
    const auto slot = m_deckData->GetDeckSlot(i);
    const engine::Ref<DeckUnitSlot>& widget = m_slots[static_cast<std::size_t>(i)];
    if (slot == nullptr || slot->IsEmpty() || widget == nullptr) continue;
    widget->UpdateAttachAbility(slot->AttachAbilityIds);
  }
}

void SugorokuDeckViewController::OnBomStaticBuffButton() {
  if (m_deckData == nullptr) return;
  engine::Ref<SugorokuDeckViewController> self(this);
  BomStaticBuffView::Open(m_deckData, [self] {
    if (self != nullptr) self->OnBomStaticBuffChange();
  });
}

// Shows exactly one state, read back from the deck; no deck counts as off.
void SugorokuDeckViewController::OnBomStaticBuffChange() {
  const bool on = m_deckData != nullptr && m_deckData->EnableBomStaticBuff();
  if (m_onButton != nullptr) m_onButton->SetActive(on);
  if (m_offButton != nullptr) m_offButton->SetActive(!on);
}

void SugorokuDeckViewController::OnLockedSlotIcon() {
  PlayToast(cMessageExpand::GetMessage(eMessage::SUGOROKU_LOCKED_DECK_SLOT).message());
}

void SugorokuDeckViewController::PlayToast(const std::string& text) {
  // Kept even when there is no toast widget to show it.
  m_toastText = text;
  if (m_toast != nullptr) m_toast->PlayToast(text);
}

void SugorokuDeckViewController::UpdateTeamDeck() {
  if (m_deckData == nullptr || m_stateData == nullptr) return;
  // A true result is only recorded here and shown by CoNoticeSanitize. The flag is OR-ed in, so
  // those already waiting survive: with values 1 and 4 the result is 5.
  if (m_deckData->Sanitize()) {
    m_stateData->noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
        static_cast<int>(m_stateData->noticeSanitizeFlags) |
        static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
  }
  engine::Ref<SugorokuDeckViewController> self(this);
  for (int i = 0; i < static_cast<int>(m_slots.size()) && i < m_deckData->SlotCount(); ++i) {
    const engine::Ref<DeckUnitSlot>& widget = m_slots[static_cast<std::size_t>(i)];
    if (widget == nullptr) continue;
    const auto slot = m_deckData->GetDeckSlot(i);
    const bool filled = slot != nullptr && !slot->IsEmpty();
    auto unit = filled ? GameDataBuilders::CreatePossUnitFromInvId(slot->Id, slot.get()) : nullptr;
    // Empty slots are set up as well, with a null unit and empty slot data, so a widget drops the
    // unit it showed before and can still be pressed to pick one.
    widget->Setup(
        i, std::move(unit), filled ? slot : DeckSlotData::CreateEmpty(),
        [self](int index) {
          if (self != nullptr) self->OnEmptySelect(index);
        },
        [self](int index) {
          if (self != nullptr) self->ChangeSkill(index);
        },
        [self](int index) {
          if (self != nullptr) self->ToggleAutoSkill(index);
        },
        [self](int index, int ability) {
          if (self != nullptr) self->OnAttachAbilityClick(index, ability);
        });
  }
  SetupBom(m_deckData->GetBom());
  // Setup can run before the page is active; the notice then waits for OnStartOpenPage or
  // OnInfrontPage.
  if (isActiveAndEnabled()) CoNoticeSanitize(nullptr);
}

void SugorokuDeckViewController::SetupBom(int bomInvId) {
  // An id of 0 or less means no bom. An id from which no bom can be built ends the same way: empty
  // marker on, icon off.
  const auto bom = bomInvId > 0 ? GameDataBuilders::CreatePossBomFromInvId(bomInvId) : nullptr;
  if (m_bom.Empty != nullptr) m_bom.Empty->SetActive(bom == nullptr);
  if (m_bom.Icon != nullptr) m_bom.Icon->gameObject()->SetActive(bom != nullptr);
  if (bom == nullptr || m_bom.Icon == nullptr) return;
  m_bom.Icon->Setup(std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, bom, bomInvId));
  // The level footer belongs to UnitIcon, so an icon of another type is left without it.
  if (auto view = engine::RefCast<UnitIcon>(m_bom.Icon->GetIcon())) view->ShowFooterStatus(eUnitIconFaceType::Level);
}

void SugorokuDeckViewController::OnCloned(const engine::CloneMap& map) {
  // The slot, bom and button references go through the clone map so that a copied page drives its
  // own widgets.
  for (auto& slot : m_slots) slot = map(slot);
  m_bom.Icon = map(m_bom.Icon);
  m_bom.Empty = map(m_bom.Empty);
  m_bom.SkillChangeButton = map(m_bom.SkillChangeButton);
  m_bom.AutoSkillToggleButton = map(m_bom.AutoSkillToggleButton);
  m_lockedSlot = map(m_lockedSlot);
  m_toast = map(m_toast);
  m_onButton = map(m_onButton);
  m_offButton = map(m_offButton);
}
