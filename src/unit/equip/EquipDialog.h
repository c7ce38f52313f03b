#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/messages/MessageData.h"
#include "quest/state/QuestViewController.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/parts/eIconPartsEnums.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/detail/cUnitEquipIcon.h"
#include "unit/detail/cUnitEquipStatusView.h"
#include "unit/detail/cUnitParamView.h"

class CoroutineRunner;
class EquipmentData;
class PlayerData;
class QuestData;
class UnitBasisData;

// The equipment dialog of a unit: the four pieces its class prescribes with their state, the
// equip popup for one slot or all, and the class change once all four are worn at the level cap.
class EquipDialog : public engine::Cloneable<EquipDialog, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_EquipDialog.prefab";
  static constexpr int SlotCount = 4;
  static constexpr int EquipPopupOrder = 1710;
  static constexpr int ClassChangePopupOrder = 1400;

  // The entry of the unit detail window: creates the dialog, sets it up and hands it over.
  static std::shared_ptr<CoroutineRunner> Open(int unitInvId, int orderInLayer, int selectEquipSlot,
                                               std::function<void(engine::Ref<EquipDialog>)> created);

  void Setup(int unitInvId, int orderInLayer, int selectEquipId);
  void RefreshEquipIcons();
  void SelectEquipIcon(int selectId, bool banSame);
  void SetupEquipIcons(const std::optional<cEquipmentRankPattern>& equipPattern);
  void SetIconsState(const UnitBasisData& unitBasisData);
  void SetupClassChangeButton(const PlayerData& playerData);
  // The quests that drop the piece, or the none mark.
  void SetupQuestViewController(const EquipmentData& equipData);
  // The row template for a quest of the drop list; none for the list's default row.
  virtual engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& quest) const;
  // A quest row's start: jumps to the quest when it is open, remembering where to come back.
  void ChangeQuestState(const std::shared_ptr<cQuestContentData>& questContentData);
  // A tap on a slot's button: the slot icon's own tap.
  void OnEquipIconTap(int slot);
  void OnClassChangeButton();
  void OnAllEquip();
  void OpenPopupEquipDialog(int slotId);
  void CompleteEquipAction();
  void PlayToast(const MessageData& messageData);
  void PlayNotClassChangeToast();
  std::shared_ptr<CoroutineRunner> ActionUnitClassChange();
  void SetupToast();

  const std::map<int, engine::Ref<cUnitEquipIcon>>& UnitEquipIcons() const { return m_unitEquipIcons; }
  // -1 without a selection.
  int SelectedSlot() const { return m_currentSelectEquipIcon != nullptr ? m_currentSelectEquipIcon->SlotIndex() : -1; }
  const std::string& LastToast() const { return m_lastToast; }

  std::function<void()> CompleteEquipEvent;
  std::function<void()> CompleteClassChangeEvent;
  std::function<void()> OnStartClassChange;
  std::function<void(eVoiceType)> OnPlayVoiceClassChange;

  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<ExpandComponent::ExpandButton> m_AllEquipButton;
  engine::Ref<ExpandComponent::ExpandButton> m_ClassChangeButton;
  engine::Ref<engine::Text> m_classChangeNeedLevelText;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::GameObject> m_questNoneRoot;
  // The slot icon template and the holder of each slot's copy; without a holder the copy sits
  // beside the template.
  engine::Ref<cUnitEquipIcon> m_unitEquipIcon;
  std::vector<engine::Ref<engine::Transform>> m_IconRoot;
  engine::Ref<QuestViewController> m_questViewController;
  engine::Ref<cQuestContent> m_dungeonAttackQuestContent;
  engine::Ref<cQuestContent> m_characterEnhanceQuestContent;
  // The unit's panel and the selected piece's panel; a template may leave either out.
  engine::Ref<cUnitParamView> m_unitParamView;
  engine::Ref<cUnitEquipStatusView> m_unitEquipStatusView;
  // The class-change effect.
  engine::Ref<engine::PlayableDirector> m_EquipIconContentAnim;
  engine::Ref<engine::Animator> m_EquipIconAnimator;

 private:
  void PlayToast(eMessage key);
  engine::Ref<cUnitEquipIcon> IconOf(int slot) const;
  engine::Ref<cUnitEquipIcon> MakeIcon(int slot);
  EquipDialogSteps::Hooks StepHooks();
  void OpenEquipPopup(int unitInvId, const std::vector<int>& slots, const EquipDialogSteps::EquipList& icons, int order,
                      std::function<void()> completed);
  engine::Routine ClassChangeEffect();

  int m_unitInvId = 0;
  std::shared_ptr<UnitBasisData> m_basisData;
  std::shared_ptr<PlayerData> m_playerData;
  std::map<int, engine::Ref<cUnitEquipIcon>> m_unitEquipIcons;
  // Kept across Setup calls.
  engine::Ref<cUnitEquipIcon> m_currentSelectEquipIcon;
  bool m_toastReady = false;
  std::string m_lastToast;
};

// The relay of the equipment-icon animation's event to the dialog.
class EquipAnimationEventHandler : public engine::Cloneable<EquipAnimationEventHandler> {
 public:
  void OnChangeEquipIcons();

  engine::Ref<EquipDialog> equipDialog;
};
