#include "unit/equip/EquipDialog.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/detail/cUnitEquipIcon.h"

namespace {

void OpenUnderUnitDetail(engine::Ref<WindowPage> page) {
  if (auto pages = WindowPageManager::Instance()) {
    pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::UnitDetail);
  }
}

}  // namespace

std::shared_ptr<CoroutineRunner> EquipDialog::Open(int unitInvId, int orderInLayer, int selectEquipSlot,
                                                   std::function<void(engine::Ref<EquipDialog>)> created) {
  return WindowPageManager::CreateWindowAsync<EquipDialog>(
      kPrefabPath, [unitInvId, orderInLayer, selectEquipSlot, created](engine::Ref<EquipDialog> page) {
        if (page == nullptr) return;
        page->Setup(unitInvId, orderInLayer, selectEquipSlot);
        if (created) created(page);
        OpenUnderUnitDetail(page);
      });
}

void EquipDialog::Setup(int unitInvId, int orderInLayer, int selectEquipId) {
  if (!m_toastReady) SetupToast();
  m_unitInvId = unitInvId;
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
  m_basisData = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  m_playerData = m_basisData != nullptr ? GameDataBuilders::CreatePlayerData(m_basisData.get(), false) : nullptr;
  if (m_basisData == nullptr || m_playerData == nullptr) {
    engine::Debug::LogError("EquipDialog: no owned unit " + std::to_string(unitInvId));
    m_slotIcons = {};
    return;
  }
  if (m_unitParamView != nullptr) m_unitParamView->Setup(unitInvId, orderInLayer);
  SetupEquipIcons(PlayerGrowthCheck::GetTargetEquipmentPatterns(*m_playerData));
  SetIconsState(*m_basisData);
  if (m_AllEquipButton != nullptr) {
    const bool any = std::any_of(m_slotIcons.begin(), m_slotIcons.end(), [](const SlotIcon& s) { return !s.Worn && s.Held; });
    m_AllEquipButton->SetGrayout(!any);
  }
  // A slot chosen before stays chosen.
  const int slot = m_selectedSlot >= 0 ? m_selectedSlot : selectEquipId;
  m_selectedSlot = -1;
  SelectEquipIcon(slot, false);
  SetupClassChangeButton(*m_playerData);
}

void EquipDialog::RefreshEquipIcons() {
  m_basisData = UserData::Instance()->GetPossUnitFromInvId(m_unitInvId);
  m_playerData = m_basisData != nullptr ? GameDataBuilders::CreatePlayerData(m_basisData.get(), false) : nullptr;
  if (m_playerData == nullptr) return;
  SetupEquipIcons(PlayerGrowthCheck::GetTargetEquipmentPatterns(*m_playerData));
  SetIconsState(*m_basisData);
}

void EquipDialog::SetupEquipIcons(const std::optional<cEquipmentRankPattern>& equipPattern) {
  const auto equipment = EquipmentManager::Instance();
  for (int slot = 0; slot < SlotCount; ++slot) {
    SlotIcon& icon = m_slotIcons[static_cast<std::size_t>(slot)];
    icon = SlotIcon{};
    if (!equipPattern || static_cast<std::size_t>(slot) >= equipPattern->pattern.size() ||
        !equipPattern->pattern[static_cast<std::size_t>(slot)]) {
      continue;
    }
    const std::optional<EquipmentData> piece = equipment->CreateData(*equipPattern->pattern[static_cast<std::size_t>(slot)]);
    if (!piece) {
      engine::Debug::LogError("EquipDialog: no equipment row " + *equipPattern->pattern[static_cast<std::size_t>(slot)]);
      continue;
    }
    icon.IconData = std::make_shared<cIconKeysDataEquip>(eIconType::ViewerEquip, std::make_shared<EquipmentData>(*piece));
  }
}

void EquipDialog::SetIconsState(const UnitBasisData& unitBasisData) {
  const auto equipment = EquipmentManager::Instance();
  for (int slot = 0; slot < SlotCount; ++slot) {
    SlotIcon& icon = m_slotIcons[static_cast<std::size_t>(slot)];
    if (icon.IconData == nullptr || icon.IconData->EquipData == nullptr) continue;
    const EquipmentData& piece = *icon.IconData->EquipData;
    icon.Worn = unitBasisData.IsEquippedSlot(slot);
    icon.Held = equipment->GetPossessCount(piece.ItemId()) > 0;
    icon.State = cUnitEquipIcon::GetIconState(icon.Worn, icon.Held, EquipDialogSteps::IsObtainable(piece));
  }
}

void EquipDialog::SelectEquipIcon(int selectId, bool banSame) {
  if (selectId < 0 || selectId >= SlotCount || m_slotIcons[static_cast<std::size_t>(selectId)].IconData == nullptr) return;
  if (banSame && selectId == m_selectedSlot) return;
  m_selectedSlot = selectId;
  if (m_unitEquipStatusView != nullptr) {
    m_unitEquipStatusView->Setup(m_slotIcons[static_cast<std::size_t>(selectId)].IconData, eMessage::CROSS_COUNT);
  }
}

std::string EquipDialog::GetQuestScrollCustomContent(const QuestData& quest) const {
  if (quest.IsDungeonAttack()) return "DungeonAttack";
  if (quest.IsCharacterEnhance()) return "CharacterEnhance";
  return std::string();
}

void EquipDialog::OnEquipIconTap(int slot) {
  if (slot < 0 || slot >= SlotCount) return;
  const SlotIcon& icon = m_slotIcons[static_cast<std::size_t>(slot)];
  if (slot == m_selectedSlot && icon.CanEquip()) {
    OpenPopupEquipDialog(slot);
    return;
  }
  SelectEquipIcon(slot, true);
  if (icon.Held) {
    OpenPopupEquipDialog(slot);
  } else if (!icon.Worn) {
    PlayToast(eMessage::UNIT_EQUIP_NOT_POSS_EQUIP);
  }
}

void EquipDialog::SetupClassChangeButton(const PlayerData& playerData) {
  const bool isMax = playerData.IsMaxClassChange();
  if (m_classChangeNeedLevelText != nullptr) {
    m_classChangeNeedLevelText->gameObject()->SetActive(!isMax);
    if (!isMax) {
      m_classChangeNeedLevelText->SetText(
          cMessageExpand::GetMessage(eMessage::UNIT_CLASS_CHANGE_NEED_LEVEL, {playerData.MaxLevel()}).message());
    }
  }
  if (m_ClassChangeButton != nullptr) m_ClassChangeButton->SetGrayout(!PlayerGrowthCheck::CanClassChange(playerData));
}

void EquipDialog::OnClassChangeButton() {
  if (m_playerData == nullptr) return;
  if (m_ClassChangeButton != nullptr && m_ClassChangeButton->IsGrayOut()) {
    PlayNotClassChangeToast();
    return;
  }
  engine::Ref<EquipDialog> self(this);
  WindowPageManager::CreateWindowAsync<cUnitClassChange>(cUnitClassChange::PrefabPath, [self](engine::Ref<cUnitClassChange> popup) {
    if (popup == nullptr || self == nullptr) return;
    popup->Setup(self->m_unitInvId, ClassChangePopupOrder);
    popup->CompleteClassChangeEvent = [self] {
      if (self != nullptr) self->ActionUnitClassChange();
    };
    OpenUnderUnitDetail(popup);
  });
}

void EquipDialog::PlayNotClassChangeToast() {
  if (m_playerData == nullptr) return;
  if (m_playerData->IsMaxClassChange()) {
    PlayToast(eMessage::UNIT_CLASS_CHANGE_MAX);
  } else if (PlayerGrowthCheck::IsMuchAllEquipPattern(*m_playerData)) {
    if (m_playerData->Level() < m_playerData->MaxLevel()) PlayToast(eMessage::COMMON_NOT_ENOUGH_LEVEL);
  } else {
    PlayToast(eMessage::UNIT_CLASS_CHANGE_EQUIP_EMPTY_SLOT);
  }
}

void EquipDialog::OnAllEquip() {
  if (m_AllEquipButton != nullptr && m_AllEquipButton->IsGrayOut()) {
    const bool allWorn = std::all_of(m_slotIcons.begin(), m_slotIcons.end(), [](const SlotIcon& s) { return s.Worn; });
    const bool someMissing = std::any_of(m_slotIcons.begin(), m_slotIcons.end(),
                                         [](const SlotIcon& s) { return !s.Worn && s.State != eItemIconFaceType::Plus; });
    PlayToast(allWorn       ? eMessage::UNIT_EQUIP_EQUIPPED_ALL_SLOT
              : someMissing ? eMessage::UNIT_EQUIP_NO_EQUIPMENT_ALL_SLOT
                            : eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    return;
  }
  std::vector<int> slots;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const SlotIcon& icon = m_slotIcons[static_cast<std::size_t>(slot)];
    if (icon.IconData != nullptr && icon.Held && !icon.Worn) slots.push_back(slot);
  }
  OpenEquipPopup(slots);
}

void EquipDialog::OpenPopupEquipDialog(int slotId) {
  if (slotId < 0 || slotId >= SlotCount) return;
  const SlotIcon& icon = m_slotIcons[static_cast<std::size_t>(slotId)];
  if (icon.Worn || icon.IconData == nullptr) return;
  OpenEquipPopup({slotId});
}

void EquipDialog::OpenEquipPopup(const std::vector<int>& slots) {
  cPopupEquipDialogAll::IconList icons;
  for (int slot : slots) icons.push_back(m_slotIcons[static_cast<std::size_t>(slot)].IconData);
  engine::Ref<EquipDialog> self(this);
  const int unitInvId = m_unitInvId;
  WindowPageManager::CreateWindowAsync<cPopupEquipDialogAll>(
      cPopupEquipDialogAll::kPrefabPath, [self, unitInvId, slots, icons](engine::Ref<cPopupEquipDialogAll> popup) {
        if (popup == nullptr || self == nullptr) return;
        popup->Setup(unitInvId, slots, icons, EquipPopupOrder, [self] {
          if (self != nullptr) self->CompleteEquipAction();
        });
        OpenUnderUnitDetail(popup);
      });
}

void EquipDialog::CompleteEquipAction() {
  Setup(m_unitInvId, m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0, 0);
  if (CompleteEquipEvent) CompleteEquipEvent();
}

void EquipDialog::PlayToast(eMessage key) { PlayToast(cMessageExpand::GetMessage(key)); }

void EquipDialog::PlayToast(const MessageData& messageData) {
  const MessageData shown = messageData.IsEnable() ? messageData : cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  m_lastToast = shown.message();
  if (m_fastToast != nullptr) {
    m_fastToast->gameObject()->SetActive(true);
    m_fastToast->PlayToast(m_lastToast);
  }
}

void EquipDialog::SetupToast() {
  m_toastReady = true;
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
}

std::shared_ptr<CoroutineRunner> EquipDialog::ActionUnitClassChange() {
  return CoroutineRunner::Run(ClassChangeEffect(), engine::Ref<engine::Behaviour>(this));
}

engine::Routine EquipDialog::ClassChangeEffect() {
  const auto covers = CanvasCoverManager::Instance();
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  if (OnStartClassChange) OnStartClassChange();
  if (m_EquipIconContentAnim != nullptr) m_EquipIconContentAnim->SetEnabled(true);
  if (m_EquipIconAnimator != nullptr) m_EquipIconAnimator->SetEnabled(true);
  if (m_EquipIconContentAnim != nullptr) m_EquipIconContentAnim->Play();
  co_yield nullptr;
  while (cTimelineUtl::IsPlaying(m_EquipIconContentAnim) &&
         m_EquipIconContentAnim->time() < m_EquipIconContentAnim->duration()) {
    co_yield nullptr;
  }
  auto created = std::make_shared<bool>(false);
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  engine::RoutineHandle load = cToastTypeExpand::MakeToast(
      eToastType::ClassChange, cMessageExpand::GetMessage(eMessage::CLASS_CHANGE_EXECUTED_TEXT).message(),
      [created, toast](engine::Ref<ToastObject> t) {
        *created = true;
        *toast = t;
      });
  if (load) co_yield load;
  while (*created && *toast != nullptr) co_yield nullptr;
  if (OnPlayVoiceClassChange) OnPlayVoiceClassChange(eVoiceType::ClassChange);
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
  co_yield nullptr;
  if (CompleteClassChangeEvent) CompleteClassChangeEvent();
}

void EquipAnimationEventHandler::OnChangeEquipIcons() {
  if (equipDialog != nullptr) equipDialog->RefreshEquipIcons();
}
