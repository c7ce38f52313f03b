#include "deck/organise/HomeDeckViewController.h"

#include "account/mirror/UserData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/states/units/UserExSkill.h"
#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "account/battle/PlayerData.h"
#include "boot/jumps/StateCommandKinds.h"
#include "deck/autofill/DeckAutoFill.h"
#include "deck/autofill/IAutoSelectDeckPopup.h"
#include "deck/copy/cDeckViewNotPossUnitPopup.h"
#include "deck/organise/IDeckPickPages.h"
#include "deck/support/BomStaticBuffView.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "quest/state/QuestStateController.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "deck/organise/cDeckStateUtl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Markup.h"
#include "engine/text/Regex.h"
#include "foundation/analytics/TrackingService.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "battle/talents/skills/SkillDataBase.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

namespace {

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

FormationData& Formation() { return UserData::Instance()->GetFormationData(); }

}  // namespace

std::string HomeDeckViewController::TabText(const std::string& deckName) {
  // Deck names are typed by players; the tab label renders markup.
  return engine::text::EscapeMarkup(deckName);
}

std::shared_ptr<DeckData> HomeDeckViewController::EditCopy(int deckId) const {
  return std::make_shared<DeckData>(*Formation().GetDeckData(deckId));
}

bool HomeDeckViewController::IsActive() const { return gameObject() != nullptr && gameObject()->activeInHierarchy(); }

void HomeDeckViewController::Setup(std::shared_ptr<cDeckViewStateData> stateData, std::optional<QuestData> quest) {
  UserData::Instance()->FriendState.UnselectFriend();
  m_stateData = stateData != nullptr ? std::move(stateData) : std::make_shared<cDeckViewStateData>();
  m_selectDeckId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1);
  if (m_selectDeckId < 1) m_selectDeckId = 1;
  m_counter = (m_selectDeckId - 1) / m_tabMax;
  m_category.clear();
  const int decks = GameDataFactory::Instance()->GetDeckCompositionMax(0);
  for (int n = 1; n <= decks; ++n) m_category[n] = DeckName{TabText(Formation().GetDeckData(n)->DeckName()), true};
  m_friendGreyed = false;
  if (quest) {
    const eQuestCategory category = quest->Category();
    m_friendGreyed = category == eQuestCategory::BossChallenge || category == eQuestCategory::SpecialChallenge ||
                     quest->IsDungeonAttack();
  }
  --m_counter;
  OnCountButton();
  SelectDeck();
  if (m_stateData->copyDeckTeamInfo != nullptr) StartCopyMode();
}

void HomeDeckViewController::OnStartOpenPage() { CoNoticeSanitize(nullptr); }

void HomeDeckViewController::OnInfrontPage() { CoNoticeSanitize(nullptr); }

void HomeDeckViewController::OnCountButton() {
  // Whole pages, the last one partly filled, and at least one: a few decks never divide by zero.
  const int tabs = static_cast<int>(m_category.size());
  const int pages = std::max(1, (tabs + m_tabMax - 1) / m_tabMax);
  m_counter = ((m_counter + 1) % pages + pages) % pages;
  int i = 0;
  for (auto& [id, tab] : m_category) {
    tab.shown = m_counter * m_tabMax <= i && i < (m_counter + 1) * m_tabMax;
    ++i;
  }
}

void HomeDeckViewController::SelectTeamTab(int selectDeckIndex) {
  m_selectDeckId = selectDeckIndex;
  cSaveUtl::Save<int32_t>(selectDeckIndex, cSaveUtl::SaveKind::SelectDeck);
  auto& friends = UserData::Instance()->FriendState;
  if (friends.SelectedFriend != nullptr && friends.SelectedRentalUnit != nullptr &&
      Formation().GetDeckData(selectDeckIndex)->ContainsUnitCard(friends.SelectedRentalUnit->CharaId)) {
    friends.UnselectFriend();
  }
  SelectTeamDeck(selectDeckIndex);
}

void HomeDeckViewController::SelectDeck() { SelectTeamDeck(m_selectDeckId); }

void HomeDeckViewController::Refresh(const DeckData& deck) {
  const UserExSkill& exSkill = UserData::Instance()->ExSkill();
  int units = 0;
  for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) {
    ShownSlot shown;
    const auto slot = i < deck.SlotCount() ? deck.GetDeckSlot(i) : nullptr;
    if (slot != nullptr && !slot->IsEmpty()) {
      shown = ShownSlot{slot->Id, slot->SkillIndex, slot->AutoSkill, exSkill.IsAutoSkillEnabled(slot->Id, slot.get())};
      ++units;
    }
    m_slots[static_cast<std::size_t>(i)] = shown;
    if (i < static_cast<int>(m_slotWidgets.size())) SetupSlotWidget(i, slot);
  }
  m_copyInteractable = units > 0;
  SetupBom(deck.GetBom());
}

void HomeDeckViewController::SetupSlotWidget(int index, const std::shared_ptr<DeckSlotData>& slot) {
  const engine::Ref<DeckUnitSlot>& widget = m_slotWidgets[static_cast<std::size_t>(index)];
  if (widget == nullptr) return;
  const bool filled = slot != nullptr && !slot->IsEmpty();
  auto unit = filled ? GameDataBuilders::CreatePossUnitFromInvId(slot->Id, slot.get()) : nullptr;
  engine::Ref<HomeDeckViewController> self(this);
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
  const bool removed = deck->Sanitize();
  if (removed) {
    m_stateData->noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
        static_cast<int>(m_stateData->noticeSanitizeFlags) |
        static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
  }
  Refresh(*deck);
  if (removed) {
    SendTeam(deck, [deck] { Formation().OverwriteDeckData(*deck); });
  }
  PasteButtonSettings();
  if (IsActive()) CoNoticeSanitize(nullptr);
  OnBomStaticBuffChange();
}

void HomeDeckViewController::SetupBom(int bomInvId) {
  const bool held = bomInvId > 0 && UserData::Instance()->GetPossBomFromInvId(bomInvId) != nullptr;
  m_shownBom = held ? bomInvId : 0;
}

void HomeDeckViewController::OnBomStaticBuffButton() {
  engine::Ref<HomeDeckViewController> self(this);
  // The view edits a copy; the mirror takes it once the server accepted the switch.
  OpenStaticBuffView(EditCopy(m_selectDeckId), [self] {
    if (self != nullptr) self->OnBomStaticBuffChange();
  });
}

void HomeDeckViewController::OnBomStaticBuffChange() {
  m_staticBuffOn = Formation().GetDeckData(m_selectDeckId)->EnableBomStaticBuff();
}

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

void HomeDeckViewController::PlayToast(const std::string& text) { m_toastText = text; }

void HomeDeckViewController::CreateDeckView(const std::string& path) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<HomeDeckViewController> self(this);
  pages->OpenPickPage(path, m_stateData, [self] {
    if (self != nullptr) self->SelectDeck();
  });
}

void HomeDeckViewController::UnitSelect(int iconInvId) {
  if (!CheckPermitInteraction(InteractionType::UnitSelect)) return;
  const int index = Formation().GetDeckData(m_selectDeckId)->IndexOfUnitInvId(iconInvId);
  if (index < 0) {
    engine::Debug::LogError("deck: unit " + std::to_string(iconInvId) + " is not in deck " +
                            std::to_string(m_selectDeckId));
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
  m_stateData->formationDeckStock = EditCopy(m_selectDeckId);
  CreateDeckView(UnitSelectMultPath);
}

void HomeDeckViewController::OnBomSelect() {
  if (!CheckPermitInteraction(InteractionType::EmptySelect)) return;
  CreateDeckView(BomSelectPath);
}

void HomeDeckViewController::BomSelect(int) {
  if (!CheckPermitInteraction(InteractionType::UnitSelect)) return;
  OnBomSelect();
}

void HomeDeckViewController::OnFriendSelect() {
  if (m_friendGreyed) {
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
    if (!stamp || ClientTime::Now() - *stamp <= engine::TimeSpan::FromMinutes(RentalStaleMinutes)) {
      CreateDeckView(RentalSelectPath);
      return;
    }
    friends.UnselectFriend();
    friends.ClearNotFollowingFriends();
  }
  engine::Ref<HomeDeckViewController> self(this);
  RequestRentalUnits([self] {
    if (self == nullptr) return;
    ClientTime::UpdateTimestampByNow(UpdateRentalUnitsStamp);
    self->FetchFollowPage("");
  });
}

void HomeDeckViewController::FetchFollowPage(const std::string& token) {
  engine::Ref<HomeDeckViewController> self(this);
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
  if (access == nullptr) {
    engine::Debug::LogError("deck: no server access; the rental units are not fetched");
    return;
  }
  access->GetRentalUnits([done = std::move(done)](const auto&) { done(); }, nullptr);
}

void HomeDeckViewController::RequestFollowFriends(const std::string& token,
                                                  std::function<void(const std::string&)> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("deck: no server access; the follow list is not fetched");
    return;
  }
  auto answer = [done = std::move(done)](const std::shared_ptr<ServerData::ResponseDataBase>& response) {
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

void HomeDeckViewController::FrindUnitLongSelect(int iconInvId) {
  if (!CheckPermitInteraction(InteractionType::UnitLongSelect)) return;
  OpenDetail(UnitDetailPath, iconInvId);
}

void HomeDeckViewController::OpenDetail(const std::string& path, int invId) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  m_stateData->selectUnitIndex = invId;
  engine::Ref<HomeDeckViewController> self(this);
  // The screen redraws once the detail window finished closing.
  pages->OpenPickPage(path, m_stateData, [self] {
    if (self != nullptr) self->SelectDeck();
  });
}

void HomeDeckViewController::OnAttachAbilityClick(int slot, int abilityIndex) {
  if (AbilityDataBase::Instance()->GetPossessAttachAbilityIds().empty()) {
    PlayToast(Text(eMessage::COMMON_NOT_POSS_SUB_SKILL));
    return;
  }
  const auto slotData = Formation().GetDeckData(m_selectDeckId)->GetDeckSlot(slot);
  if (slotData == nullptr || slotData->IsEmpty() || abilityIndex < 0 ||
      abilityIndex >= static_cast<int>(slotData->AttachAbilityIds.size())) {
    return;
  }
  m_stateData->selectSlotIndex = slot;
  m_stateData->selectUnitIndex = slotData->Id;
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  engine::Ref<HomeDeckViewController> self(this);
  pages->OpenPickPage(AttachAbilityPath, m_stateData, [self] {
    if (self != nullptr) self->OnAttachAbilityChange();
  });
}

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
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->Refresh(*deck);
  });
}

void HomeDeckViewController::ToggleAutoSkill(int slot) {
  if (!CheckPermitInteraction(InteractionType::ToggleAutoSkill)) return;
  if (slot < 0 || slot >= static_cast<int>(m_slots.size())) return;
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
  friends.SetSelectedRentalUnitAutoSkill(!friends.SelectedRentalUnitAutoSkill);
}

bool HomeDeckViewController::IsFriendAutoSkillEnabled() const {
  const auto& friends = UserData::Instance()->FriendState;
  if (friends.SelectedRentalUnit == nullptr) return false;
  const auto card = GameDataFactory::Instance()->GetUnitCard(friends.SelectedRentalUnit->CharaId, eBattleObjectType::Player);
  if (card == nullptr) return false;
  const std::vector<int> ids = card->SkillIds();
  const int index = friends.SelectedRentalUnit->ActiveRentalUnitSkillIndex;
  if (index < 0 || index >= static_cast<int>(ids.size())) return false;
  const cSkillData* row = SkillDataBase::Instance()->GetSkillData(ids[static_cast<std::size_t>(index)]);
  return row == nullptr || !row->isInvalidAutoSkill;
}

void HomeDeckViewController::OnResetButton() {
  engine::Ref<HomeDeckViewController> self(this);
  const int deckId = m_selectDeckId;
  OpenResetQuestion([self, deckId] {
    if (self != nullptr) self->ResetDeck(deckId);
  });
}

void HomeDeckViewController::ResetDeck(int deckId) {
  auto deck = std::make_shared<DeckData>(deckId, DeckData::FormatDefaultName(deckId), DeckData::MaxSlots);
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().ClearDeck(deck->DeckNum());
    Formation().GetDeckData(deck->DeckNum())->SetDefaultName();
    TrackingService::SendTeamChangeEvent();
    if (self == nullptr) return;
    self->SelectDeck();
    if (auto it = self->m_category.find(deck->DeckNum()); it != self->m_category.end()) {
      it->second.text = TabText(deck->DeckName());
    }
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

void HomeDeckViewController::OnDecideDeckName(int deckId, std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  const std::string& current = Formation().GetDeckData(deckId)->DeckName();
  // White space only, the full-width space and other Unicode spaces included.
  static const engine::text::Regex blank("^[\\s　]*$");
  if (text.empty() || text == current || blank.IsMatch(text)) return;
  std::shared_ptr<DeckData> deck = EditCopy(deckId);
  deck->SetDeckName(text);
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck] {
    Formation().OverwriteDeckData(*deck);
    TrackingService::SendTeamChangeEvent();
    if (self == nullptr) return;
    if (auto it = self->m_category.find(deck->DeckNum()); it != self->m_category.end()) {
      it->second.text = TabText(deck->DeckName());
    }
  });
}

void HomeDeckViewController::CoNoticeSanitize(std::function<void()> callback) {
  engine::Ref<HomeDeckViewController> self(this);
  cDeckStateUtl::CoNoticeSanitize(*m_stateData, NoticeOrder, std::move(callback),
                                  [self](int order, std::function<void()> closed) {
                                    if (self != nullptr) self->OpenNotice(order, std::move(closed));
                                  });
}

void HomeDeckViewController::SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess) {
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
  m_stateData->selectCopyDeck = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1);
  m_stateData->copyDeckTeamInfo = nullptr;
  StartCopyMode();
}

void HomeDeckViewController::StartCopyMode() {
  m_copyButtonsShown = true;
  PasteButtonSettings();
}

void HomeDeckViewController::PasteButtonSettings() { m_pasteGreyed = m_selectDeckId == m_stateData->selectCopyDeck; }

void HomeDeckViewController::OnPasteButton() {
  if (!CheckPermitInteraction(InteractionType::Paste)) return;
  engine::Ref<HomeDeckViewController> self(this);
  OpenPasteQuestion([self] {
    if (self == nullptr) return;
    self->CopyTeam([self](std::shared_ptr<DeckData> deck) {
      if (self == nullptr) return;
      if (self->m_stateData->copyDeckTeamInfo != nullptr) self->CheckOpenNotPossUnitPopup();
      Formation().OverwriteDeckData(*deck);
      self->CancelCopy();
    });
  });
}

void HomeDeckViewController::CopyTeam(DeckCallback callback) {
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
  if (FromId <= 0) return;
  SetTeam(DeckTeamCopy::FromDeck(*Formation().GetDeckData(FromId)), std::move(callback));
}

void HomeDeckViewController::SetTeam(const DeckTeamCopy::Paste& paste, DeckCallback callback) {
  std::shared_ptr<DeckData> deck = EditCopy(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1));
  if (paste.deckName && !deck->NewFlag()) deck->SetDeckName(*paste.deckName);
  if (paste.bomInvId) deck->SetBom(*paste.bomInvId);
  deck->SetEnableBomStaticBuff(paste.enableBomStaticBuff);
  deck->SetSlots(paste.slots);
  if (deck->Sanitize()) {
    m_stateData->noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
        static_cast<int>(m_stateData->noticeSanitizeFlags) |
        static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
  }
  engine::Ref<HomeDeckViewController> self(this);
  SendTeam(deck, [self, deck, callback = std::move(callback)] {
    TrackingService::SendTeamChangeEvent();
    if (self != nullptr && self->m_selectDeckId == deck->DeckNum()) self->SetupBom(deck->GetBom());
    if (callback) callback(deck);
  });
}

void HomeDeckViewController::CheckOpenNotPossUnitPopup() {
  if (m_stateData->copyDeckTeamInfo == nullptr) return;
  const std::vector<std::shared_ptr<PlayerData>> units = DeckTeamCopy::NotPossessed(*m_stateData->copyDeckTeamInfo);
  if (units.empty()) return;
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
  m_stateData->selectCopyDeck = -1;
  m_stateData->copyDeckTeamInfo = nullptr;
  m_copyButtonsShown = false;
  SelectDeck();
}

void HomeDeckViewController::OnAutoSelectButton() {
  if (!CheckPermitInteraction(InteractionType::AutoSelect)) return;
  engine::Ref<HomeDeckViewController> self(this);
  OpenAutoSelectPopup([self](std::function<bool(const PlayerData&)> isTarget, int orderInLayer, std::function<void()> close) {
    if (self == nullptr) return;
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
  if (candidates.empty()) return false;
  AutoSelectDeck(candidates);
  return true;
}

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

std::vector<int> HomeDeckViewController::GetAutoSelectInvIds(const std::vector<std::shared_ptr<PlayerData>>& candidates) const {
  return DeckAutoFill::GetAutoSelectInvIds(candidates, static_cast<int>(m_slots.size()));
}

void HomeDeckViewController::OpenPasteQuestion(std::function<void()> yes) {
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
  if (popup == nullptr) return;
  popup->Open(std::move(decide));
}

void HomeDeckViewController::OpenAutoSelectNotPossess(int orderInLayer) {
  WindowMessagePopupManager::OpenSimpleOK(orderInLayer, cMessageExpand::GetMessage(eMessage::UNIT_AUTO_SELECT_DECK_NOT_POSSESS),
                                          nullptr, nullptr);
}

void HomeDeckViewController::OpenStaticBuffView(std::shared_ptr<DeckData> deck, std::function<void()> changed) {
  BomStaticBuffView::Open(std::move(deck), std::move(changed));
}
