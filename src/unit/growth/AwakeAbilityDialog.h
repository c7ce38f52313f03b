#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class PlayerData;
struct cItemUnitAwake;
class cIconKeysData;

// The awakening dialog: five abilities as toggles within the unit's awakening points, a reset for
// a gold fee and the awakening-item panel. It reports every change to its owner, which sends the
// request and calls Setup again with the refreshed unit.
class AwakeAbilityDialog : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_AwakePopup.prefab";
  static constexpr int kResetGold = 500;
  static constexpr int kItemUsePopupOrder = 1600;

  struct Data {
    int Id = 0;
    int AbilityId = 0;
    std::string Name;
    int Cost = 0;
    bool Enable = false;
  };
  // One ability button of the template, found on its object: the toggle, the button and the
  // two labels "On/Image" and "Off/Image".
  struct AbilityButton {
    engine::Ref<cToggleButton> toggle;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;
  };

  void Setup(int invId, int id, int max, std::vector<Data> data, std::function<void(std::vector<int>)> closeAction);
  void Setup(int invId, int id, int max, std::vector<Data> data);

  void OnCloseButton() { Close(); }
  void OnResetButton();
  void OnUnitAwakeItemUse();
  // An ability toggle pressed: asks before awakening ability `no` (its position in the list).
  void ChangeAwake(bool state, int no);
  // What yes in the two confirmations does.
  void DecideAwake(int no);
  void DecideReset();

  void PlayToast(const std::string& message);
  void SetCostButtonEnable();
  void SetupUnitAwakeItem();
  void SetupUnitAwakeItemRoot(bool isActive);
  void SetupUnitAwakeItemData(const PlayerData& unitData, const cItemUnitAwake& itemUnitAwake);
  bool SetupUnitAwakeItemNumText(int64_t possNum, int64_t costNum);
  bool SetupUnitAwakeItemButtonAction(bool isEventUnit, bool canUseItem, bool isAwakeMaxPoint,
                                      std::function<void()> OnUseItemAction);
  void OpenItemUseWindow(std::shared_ptr<cIconKeysData> iconData, int64_t possNum, int64_t useNum);

  // The awakened slots in list order.
  std::vector<int> AwakenedSlots() const;
  bool IsResetAvailable() const;
  const std::vector<Data>& Entries() const { return m_data; }
  int UseCost() const { return m_useCost; }

  std::vector<engine::Ref<engine::GameObject>> m_abilityButtonList;
  engine::Ref<engine::Text> m_cost;
  engine::Ref<engine::GameObject> m_ResetButton;
  engine::Ref<engine::GameObject> m_CompCover;
  engine::Ref<engine::Text> m_compText;
  engine::Ref<ToastFastObject> m_toast;
  engine::Ref<engine::Transform> m_awakeItemRoot;
  engine::Ref<ExpandComponent::ExpandButton> m_awakeItemUseButton;
  engine::Ref<engine::Text> m_awakeItemNameText;
  engine::Ref<engine::Text> m_awakeItemPossNumOnText;
  engine::Ref<engine::Text> m_awakeItemPossNumOffText;
  engine::Ref<engine::Text> m_awakeItemCostText;

  std::function<void(eVoiceType)> OnPlayVoiceAwakeAbility;
  std::function<void()> OnUnitAwakeItemUseButtonAction;
  std::function<void()> OnDecideUnitAwakeItemUseAction;
  std::function<void(std::string)> OnPlayToastAction;

 private:
  AbilityButton ViewOf(std::size_t index) const;
  std::shared_ptr<PlayerData> ShownUnit() const;
  void RewriteCost();
  void Confirm(eMessage key, std::function<void()> onYes);

  std::vector<Data> m_data;
  int m_maxCost = 0;
  int m_useCost = 0;
  std::function<void(std::vector<int>)> m_CloseAction;
  int m_invId = 0;
  int m_id = 0;
  bool m_closeRegistered = false;
};
