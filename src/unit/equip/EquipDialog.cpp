/*
 * Runs the equipment window of one owned unit: slot icons, details and quests of the chosen piece,
 * equipping, and class change. Setup reads the unit from the account mirror, works out the
 * equipment pattern, fills the icons and chooses a slot; the other methods build on the unit data
 * and the icon map it leaves behind. Icon taps and equip-all go through EquipDialogSteps, which
 * acts on the dialog through StepHooks; a finished equip ends in CompleteEquipAction, which runs
 * Setup again. Class change has its own popup, followed by the ClassChangeEffect routine.
 */
#include "unit/equip/EquipDialog.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/weapon/QuestPopupBase.h"

namespace {

// Shared by the dialog and its popups, so they all land on the same layer; without a page manager
// nothing is opened.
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
        // Runs after Setup and before the page opens, so the caller can attach its event handlers
        // while the unit data is already in place.
        if (created) created(page);
        OpenUnderUnitDetail(page);
      });
}

void EquipDialog::Setup(int unitInvId, int orderInLayer, int selectEquipId) {
  // Setup runs again after each equip, so the toast is prepared just the first time.
  if (!m_toastReady) SetupToast();
  m_unitInvId = unitInvId;
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
  m_basisData = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  m_playerData = m_basisData != nullptr ? GameDataBuilders::CreatePlayerData(m_basisData.get(), false) : nullptr;
  if (m_basisData == nullptr || m_playerData == nullptr) {
    engine::Debug::LogError("EquipDialog: no owned unit " + std::to_string(unitInvId));
    // Icons left from an earlier Setup would otherwise go on showing the previous unit's pieces.
    for (const auto& [slot, icon] : m_unitEquipIcons) {
      if (icon != nullptr) icon->gameObject()->SetActive(false);
    }
    return;
  }
  SetupEquipIcons(PlayerGrowthCheck::GetTargetEquipmentPatterns(*m_playerData));
  // Comes after SetupEquipIcons, because on the first run that call creates the icons whose states
  // are set here.
  SetIconsState(*m_basisData);
  if (m_unitParamView != nullptr) m_unitParamView->Setup(unitInvId, orderInLayer);
  if (m_AllEquipButton != nullptr) {
    // A slot counts when it has a piece, the player holds at least one of it, and it is not worn
    // yet. A piece held twice in a slot already equipped does not count, so the button is grey if
    // that is the only one.
    const bool any = std::any_of(m_unitEquipIcons.begin(), m_unitEquipIcons.end(), [this](const auto& entry) {
      const auto& icon = entry.second;
      return icon != nullptr && icon->EquipIconData() != nullptr && icon->EquipIconData()->GetPossNum() > 0 &&
             !m_basisData->IsEquippedSlot(entry.first);
    });
    m_AllEquipButton->SetGrayout(!any);
  }
  // A slot chosen before stays chosen.
  const int slot = m_currentSelectEquipIcon != nullptr ? m_currentSelectEquipIcon->SlotIndex() : selectEquipId;
  // Cleared first so that no icon counts as chosen if the slot no longer has a piece and
  // SelectEquipIcon returns early.
  m_currentSelectEquipIcon = nullptr;
  SelectEquipIcon(slot, false);
  SetupClassChangeButton(*m_playerData);
}

// Rereads the unit and redraws just the icons and their states; the chosen slot, the parameter
// view and the buttons stay as they were. When the unit is gone, the icons are left alone.
void EquipDialog::RefreshEquipIcons() {
  m_basisData = UserData::Instance()->GetPossUnitFromInvId(m_unitInvId);
  m_playerData = m_basisData != nullptr ? GameDataBuilders::CreatePlayerData(m_basisData.get(), false) : nullptr;
  if (m_playerData == nullptr) return;
  SetupEquipIcons(PlayerGrowthCheck::GetTargetEquipmentPatterns(*m_playerData));
  SetIconsState(*m_basisData);
}

// Uses find rather than the index operator, which would add a null entry for an unknown slot.
engine::Ref<cUnitEquipIcon> EquipDialog::IconOf(int slot) const {
  const auto found = m_unitEquipIcons.find(slot);
  return found != m_unitEquipIcons.end() ? found->second : nullptr;
}

engine::Ref<cUnitEquipIcon> EquipDialog::MakeIcon(int slot) {
  // The cast makes a negative slot a huge index, so the size check turns it away too. Without a
  // root of its own, the icon goes under the template's parent or under the dialog.
  engine::Transform* root = static_cast<std::size_t>(slot) < m_IconRoot.size() && m_IconRoot[static_cast<std::size_t>(slot)]
                                ? m_IconRoot[static_cast<std::size_t>(slot)].get()
                                : nullptr;
  engine::Ref<cUnitEquipIcon> icon;
  if (m_unitEquipIcon != nullptr) {
    icon =
        engine::Instantiate(m_unitEquipIcon, root != nullptr ? root : m_unitEquipIcon->gameObject()->transform()->parent());
  } else {
    // A template without an icon still keeps the slots' states and taps.
    icon = engine::GameObject::Create("EquipIcon" + std::to_string(slot), root != nullptr ? root : gameObject()->transform())
               ->AddComponent<cUnitEquipIcon>();
  }
  if (icon == nullptr) return nullptr;
  engine::Ref<EquipDialog> self(this);
  // The unit is read through self at the time of the tap, so an icon made by the first Setup still
  // works with the data of the latest one.
  icon->IconSelectingEvent = [self](int tapped) {
    if (self == nullptr) return;
    EquipDialogSteps::OnSlotSelecting(self->m_unitEquipIcons, tapped, self->m_unitInvId, self->m_basisData.get(),
                                      self->StepHooks());
  };
  icon->IconSelectedEvent = [self](int tapped) {
    if (self != nullptr) self->OpenPopupEquipDialog(tapped);
  };
  m_unitEquipIcons[slot] = icon;
  return icon;
}

void EquipDialog::SetupEquipIcons(const std::optional<cEquipmentRankPattern>& equipPattern) {
  const auto equipment = EquipmentManager::Instance();
  // Shown while copies are taken and hidden again after the loop, so the template does not appear
  // as a slot itself.
  if (m_unitEquipIcon != nullptr) m_unitEquipIcon->gameObject()->SetActive(true);
  for (int slot = 0; slot < SlotCount; ++slot) {
    std::shared_ptr<cIconKeysDataEquip> data;
    const auto index = static_cast<std::size_t>(slot);
    // A slot past the end of the pattern, or with an empty entry, keeps null data and is hidden.
    // If four entries are given and the third is empty, slots 0, 1 and 3 can show, while slot 2
    // and those from 4 up cannot.
    if (equipPattern && index < equipPattern->pattern.size() && equipPattern->pattern[index]) {
      const std::optional<EquipmentData> piece = equipment->CreateData(*equipPattern->pattern[index]);
      if (piece) {
        data = std::make_shared<cIconKeysDataEquip>(eIconType::ViewerEquip, std::make_shared<EquipmentData>(*piece));
      } else {
        engine::Debug::LogError("EquipDialog: no equipment row " + *equipPattern->pattern[index]);
      }
    }
    engine::Ref<cUnitEquipIcon> icon = IconOf(slot);
    // Icons from an earlier Setup are used again, so a refresh makes no second set and keeps their
    // event handlers.
    if (icon == nullptr) icon = MakeIcon(slot);
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(data != nullptr);
    // Passed on even when data is null, since other methods ask EquipIconData() to tell whether a
    // slot is empty.
    icon->Setup(slot, data);
  }
  if (m_unitEquipIcon != nullptr) m_unitEquipIcon->gameObject()->SetActive(false);
}

void EquipDialog::SetIconsState(const UnitBasisData& unitBasisData) {
  EquipDialogSteps::UpdateIconStates(m_unitEquipIcons, &unitBasisData);
}

// With banSame, a second tap on the chosen slot does not rebuild the details and the quest list. A
// slot without a piece leaves the current choice untouched.
void EquipDialog::SelectEquipIcon(int selectId, bool banSame) {
  engine::Ref<cUnitEquipIcon> icon = IconOf(selectId);
  if (icon == nullptr || icon->EquipIconData() == nullptr) return;
  if (banSame && icon == m_currentSelectEquipIcon) return;
  // Off comes before on: if the same icon is chosen again with banSame false, it ends up selected,
  // while the reverse order would leave it unselected.
  if (m_currentSelectEquipIcon != nullptr) m_currentSelectEquipIcon->IconSelect(false);
  icon->IconSelect(true);
  m_currentSelectEquipIcon = icon;
  if (m_unitEquipStatusView != nullptr) m_unitEquipStatusView->Setup(icon->EquipIconData(), eMessage::CROSS_COUNT);
  if (icon->EquipIconData()->EquipData != nullptr) SetupQuestViewController(*icon->EquipIconData()->EquipData);
}

void EquipDialog::SetupQuestViewController(const EquipmentData& equipData) {
  std::vector<QuestData> quests = QuestDataBase::Instance()->GetEquipQuestData(equipData.SmeltingCost(), equipData.Id());
  // Must be read before the list is moved into FillQuestList below. It is set even when there is
  // no list view to fill.
  if (m_questNoneRoot != nullptr) m_questNoneRoot->SetActive(quests.empty());
  if (m_questViewController == nullptr) return;
  engine::Ref<EquipDialog> self(this);
  QuestPopupBase::FillQuestList(
      *m_questViewController, std::move(quests),
      [self](const QuestData& quest) {
        return self != nullptr ? self->GetQuestScrollCustomContent(quest) : engine::Ref<cQuestContent>();
      },
      [self](const std::shared_ptr<cQuestContentData>& content) {
        if (self != nullptr) self->ChangeQuestState(content);
      });
}

void EquipDialog::ChangeQuestState(const std::shared_ptr<cQuestContentData>& questContentData) {
  if (questContentData == nullptr) return;
  const QuestData& quest = questContentData->Data;
  if (!quest.IsUnlocked()) {
    PlayToast(eMessage::SELECT_QUEST_LOCKED);
    return;
  }
  // The quest is stored together with the unit and the chosen slot before its detail opens; a
  // locked quest has returned above and stores nothing.
  UserData::Instance()->SaveUnitEquipTransQuest(quest.Id(), m_unitInvId, SelectedSlot());
  QuestPopupBase::OpenQuestDetail(quest.Id());
}

engine::Ref<cQuestContent> EquipDialog::GetQuestScrollCustomContent(const QuestData& quest) const {
  // This test comes first and so decides for a quest that passes both. Other quests get null,
  // meaning no custom row.
  if (quest.IsDungeonAttack()) return m_dungeonAttackQuestContent;
  if (quest.IsCharacterEnhance()) return m_characterEnhanceQuestContent;
  return nullptr;
}

void EquipDialog::OnEquipIconTap(int slot) {
  if (engine::Ref<cUnitEquipIcon> icon = IconOf(slot)) icon->OnIconButton();
}

// Each hook holds the dialog in a Ref and tests it, because a step may finish from a popup after
// the dialog has gone. The dialog itself is not changed here, so a fresh set can be made for each
// action.
EquipDialogSteps::Hooks EquipDialog::StepHooks() {
  engine::Ref<EquipDialog> self(this);
  EquipDialogSteps::Hooks hooks;
  hooks.selectEquipIcon = [self](int slot) {
    if (self != nullptr) self->SelectEquipIcon(slot, true);
  };
  hooks.playToast = [self](eMessage key) {
    if (self != nullptr) self->PlayToast(key);
  };
  hooks.openEquipPopup = [self](int invId, std::vector<int> slots, EquipDialogSteps::EquipList equips, int order,
                                std::function<void()> completed) {
    if (self != nullptr) self->OpenEquipPopup(invId, slots, equips, order, std::move(completed));
  };
  hooks.completed = [self] {
    if (self != nullptr) self->CompleteEquipAction();
  };
  return hooks;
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
  // The grey state is also what OnClassChangeButton reads to choose between the popup and a toast,
  // so it must be set anew whenever the unit changes.
  if (m_ClassChangeButton != nullptr) m_ClassChangeButton->SetGrayout(!PlayerGrowthCheck::CanClassChange(playerData));
}

void EquipDialog::OnClassChangeButton() {
  if (m_playerData == nullptr) return;
  // A grey button still takes taps here, so that the player is told why a class change is not
  // possible.
  if (m_ClassChangeButton != nullptr && m_ClassChangeButton->IsGrayOut()) {
    PlayNotClassChangeToast();
    return;
  }
  engine::Ref<EquipDialog> self(this);
  WindowPageManager::CreateWindowAsync<cUnitClassChange>(cUnitClassChange::PrefabPath,
                                                         [self](engine::Ref<cUnitClassChange> popup) {
                                                           // Both are tested because the popup is created
                                                           // later, and either it or the dialog may be missing
                                                           // by then.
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
  // The order picks the reason shown: the class limit first, then the slots, then the level. A
  // unit at level 30 of 50 with its pattern filled gets the level message; with a slot still open
  // it gets the slot message, whatever its level.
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
    auto shown = [](const auto& entry) { return entry.second != nullptr && entry.second->EquipIconData() != nullptr; };
    // Count is read as a worn slot here, and slots without a piece are passed over. With the
    // states Count, Count and an empty slot, this is true.
    const bool allWorn = std::all_of(m_unitEquipIcons.begin(), m_unitEquipIcons.end(), [&](const auto& entry) {
      return !shown(entry) || entry.second->EquipState() == eItemIconFaceType::Count;
    });
    // A state that is neither Count nor Plus marks a piece the player lacks. With Count, Plus and
    // one such state, allWorn is false and this is true, so the no-equipment message is chosen.
    const bool someMissing = std::any_of(m_unitEquipIcons.begin(), m_unitEquipIcons.end(), [&](const auto& entry) {
      return shown(entry) && entry.second->EquipState() != eItemIconFaceType::Count &&
             entry.second->EquipState() != eItemIconFaceType::Plus;
    });
    PlayToast(allWorn       ? eMessage::UNIT_EQUIP_EQUIPPED_ALL_SLOT
              : someMissing ? eMessage::UNIT_EQUIP_NO_EQUIPMENT_ALL_SLOT
                            : eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    return;
  }
  // The owned unit as it is now: an equip since the last Setup counts.
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(m_unitInvId);
  EquipDialogSteps::OnEquipAll(m_unitEquipIcons, m_unitInvId, owned.get(), StepHooks());
}

void EquipDialog::OpenPopupEquipDialog(int slotId) {
  if (IconOf(slotId) == nullptr) return;
  EquipDialogSteps::OnSingleSlotEquip(m_unitEquipIcons, slotId, m_unitInvId, m_basisData.get(), StepHooks());
}

void EquipDialog::OpenEquipPopup(int unitInvId, const std::vector<int>& slots, const EquipDialogSteps::EquipList& icons,
                                 int order, std::function<void()> completed) {
  // The callback keeps its own copies of the slots and icons, since the references passed in may
  // not outlive this call.
  WindowPageManager::CreateWindowAsync<cPopupEquipDialogAll>(
      cPopupEquipDialogAll::kPrefabPath,
      [unitInvId, slots, icons, order, completed](engine::Ref<cPopupEquipDialogAll> popup) {
        if (popup == nullptr) return;
        popup->Setup(unitInvId, slots, cPopupEquipDialogAll::IconList(icons.begin(), icons.end()), order, completed);
        // The layer's parent has to be set before the popup opens on it, so that the popup lands
        // on the TopUnitDetail canvas. If the scene or the canvas is missing, the layer keeps the
        // parent it had.
        if (auto changer = SceneChanger::Instance()) {
          if (auto scene = changer->GetNowScene()) {
            if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopUnitDetail)) {
              if (auto pages = WindowPageManager::Instance())
                pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
            }
          }
        }
        OpenUnderUnitDetail(popup);
      });
}

void EquipDialog::CompleteEquipAction() {
  // The canvas order is read back so that the refresh does not move the dialog. Slot 0 matters
  // only when no slot was chosen, and the event comes afterwards so that listeners find the
  // refreshed data.
  Setup(m_unitInvId, m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0, 0);
  if (CompleteEquipEvent) CompleteEquipEvent();
}

void EquipDialog::PlayToast(eMessage key) { PlayToast(cMessageExpand::GetMessage(key)); }

void EquipDialog::PlayToast(const MessageData& messageData) {
  // A message that is not enabled is replaced by the general error text, so the toast still has
  // something to say.
  const MessageData shown =
      messageData.IsEnable() ? messageData : cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  // Kept even when the window has no toast object to play it.
  m_lastToast = shown.message();
  if (m_fastToast != nullptr) {
    m_fastToast->gameObject()->SetActive(true);
    m_fastToast->PlayToast(m_lastToast);
  }
}

void EquipDialog::SetupToast() {
  // Set whether or not a toast object exists, so later Setup calls do not try again.
  m_toastReady = true;
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
}

std::shared_ptr<CoroutineRunner> EquipDialog::ActionUnitClassChange() {
  return CoroutineRunner::Run(ClassChangeEffect(), engine::Ref<engine::Behaviour>(this));
}

engine::Routine EquipDialog::ClassChangeEffect() {
  const auto covers = CanvasCoverManager::Instance();
  // The cover stays up for the whole effect and is lifted near the end, so an early exit added in
  // between would have to lift it as well.
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  if (OnStartClassChange) OnStartClassChange();
  if (m_EquipIconContentAnim != nullptr) m_EquipIconContentAnim->SetEnabled(true);
  if (m_EquipIconAnimator != nullptr) m_EquipIconAnimator->SetEnabled(true);
  if (m_EquipIconContentAnim != nullptr) m_EquipIconContentAnim->Play();
  // One frame passes after Play before the loop below first asks whether the animation is running.
  co_yield nullptr;
  // The time test ends the wait at the full length even if the animation still reports that it is
  // playing.
  while (cTimelineUtl::IsPlaying(m_EquipIconContentAnim) &&
         m_EquipIconContentAnim->time() < m_EquipIconContentAnim->duration()) {
    co_yield nullptr;
  }
  // Shared with the callback on the heap, so the toast can be handed over whenever it is ready
  // without pointing into this routine's frame.
  auto created = std::make_shared<bool>(false);
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  engine::RoutineHandle load = cToastTypeExpand::MakeToast(
      eToastType::ClassChange, cMessageExpand::GetMessage(eMessage::CLASS_CHANGE_EXECUTED_TEXT).message(),
      [created, toast](engine::Ref<ToastObject> t) {
        *created = true;
        *toast = t;
      });
  // First waits for the toast to be made, then for its Ref to read null, which means it has gone.
  // If none was made, the second wait ends at once and the voice follows directly.
  if (load) co_yield load;
  while (*created && *toast != nullptr) co_yield nullptr;
  if (OnPlayVoiceClassChange) OnPlayVoiceClassChange(eVoiceType::ClassChange);
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
  co_yield nullptr;
  // Nothing comes after this event, so a listener that closes the dialog cuts no step short.
  if (CompleteClassChangeEvent) CompleteClassChangeEvent();
}

// Called at a point in the animation; the unit is read again from the mirror, so the icons change
// to what the account holds at that moment.
void EquipAnimationEventHandler::OnChangeEquipIcons() {
  if (equipDialog != nullptr) equipDialog->RefreshEquipIcons();
}
