#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/training/TrainingEventViewData.h"
#include "masterdata/messages/MessageData.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/state/cQuestContent.h"

// One training menu's toggle: its rank, the toggle and the cover of a locked menu.
class TrainingEventQuestMapDetailMenuToggle : public engine::Cloneable<TrainingEventQuestMapDetailMenuToggle> {
 public:
  void Initialize(std::function<void(bool)> onValueChanged, std::function<void()> onLocked);
  void Setup(const std::string& name, int rank, bool locked);
  bool IsOn() const { return toggleButton != nullptr && toggleButton->ButtonState(); }
  // Sets the state and its look; the change handler is not called.
  void SetIsOn(bool isOn);

  engine::Ref<engine::Text> rankText;
  engine::Ref<cToggleButton> toggleButton;
  engine::Ref<engine::Button> lockedButton;
  int normalTriggerId = 0;
  int selectTriggerId = 0;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    rankText = map(rankText);
    toggleButton = map(toggleButton);
    lockedButton = map(lockedButton);
  }
};

// The description of one selected menu.
class TrainingEventQuestMapDetailMenu : public engine::Cloneable<TrainingEventQuestMapDetailMenu> {
 public:
  void Setup(const std::string& description) {
    if (descText != nullptr) descText->SetText(description);
  }
  engine::Ref<engine::Text> descText;

 protected:
  void OnCloned(const engine::CloneMap& map) override { descText = map(descText); }
};

// The detail window of a training-event quest: the common detail with the choice of training
// menus, one per group, their summed rank, the best rank and the event points of a clear.
class cTrainingEventQuestMapDetail : public engine::Cloneable<cTrainingEventQuestMapDetail, cQuestMapDetail> {
 public:
  using cQuestMapDetail::Setup;
  void Setup(const QuestData& data) override;
  void Close() override;

  void OnSwitchMapButton();
  void OnToggleMenu(int index, bool isOn);
  void ToggleGroupOff(int group, int exclusiveIndex);
  void RefreshSelectedMenus();
  std::vector<TrainingEventDetailViewData::Menu> GetSelectedMenuDataList() const;
  void LoadSelectedMenus();
  void SaveSelectedMenus();
  void ResizeMenuToggles(int size);
  void ResizeMenus(int size);
  MessageData GetLockedMessage(int menuIndex) const;
  void PlayToast(const std::string& toastText);

  const std::optional<TrainingEventDetailViewData>& ViewData() const { return viewData; }
  const std::vector<engine::Ref<TrainingEventQuestMapDetailMenuToggle>>& MenuToggles() const { return menuToggles; }
  const std::vector<engine::Ref<TrainingEventQuestMapDetailMenu>>& Menus() const { return menus; }

  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Text> maxRankText;
  engine::Ref<engine::Text> rewardEventPointText;
  engine::Ref<ToastFastObject> fastToast;
  engine::Ref<engine::Transform> menuScrollView;
  engine::Ref<engine::Transform> menuToggleScrollView;
  engine::Ref<TrainingEventQuestMapDetailMenu> menuPrefab;
  engine::Ref<TrainingEventQuestMapDetailMenuToggle> menuTogglePrefab;
  engine::Ref<engine::GameObject> infoRoot;
  engine::Ref<engine::GameObject> mapRoot;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::optional<TrainingEventDetailViewData> viewData;
  std::vector<engine::Ref<TrainingEventQuestMapDetailMenu>> menus;
  std::vector<engine::Ref<TrainingEventQuestMapDetailMenuToggle>> menuToggles;
  bool m_fastToastHookSet = false;
};

// A training-event quest row: the common row with the player's best rank of the quest.
class cTrainingEventQuestContent : public engine::Cloneable<cTrainingEventQuestContent, cQuestContent> {
 public:
  bool Setup(const std::shared_ptr<cQuestContentData>& data) override;
  engine::Ref<engine::Text> maxRankText;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    cQuestContent::OnCloned(map);
    maxRankText = map(maxRankText);
  }
};
