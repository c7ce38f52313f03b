#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/states/gacha/GachaStampCardState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowCreatePage.h"

// One stamp card as the window shows it: its cards in step order with their cells and the
// stamps on each, taken from the player's stamp state and the stamp master data.
class GachaStampCardDialogData {
 public:
  struct Reward {
    std::shared_ptr<cIconKeysData> Icon;
    int64_t Num = 0;
  };
  struct Cell {
    std::vector<Reward> Rewards;
  };
  struct Card {
    std::vector<Cell> Cells;
    int StampCount = 0;
  };

  static GachaStampCardDialogData CreateFromUserData(int stampId);
  static GachaStampCardDialogData CreateFromState(const GachaStampCardState& state);

  std::vector<Card> Cards;
  int CardIndex = 0;
  std::string BannerPath;
  std::string LastStepWarningMessage;
};

// One cell of a card.
class GachaStampCardIcon : public engine::Cloneable<GachaStampCardIcon> {
 public:
  void Setup(int index, bool isStamped, const GachaStampCardDialogData::Cell& cell);
  void SetAnimationEnabled(bool enabled);
  void OnClickIcon();
  float StampAnimationWaitSec() const { return stampAnimationWaitSec; }

  // The sorting order of the reward list a cell of several rewards opens.
  static constexpr int RewardListSortingOrder = 1050;

  engine::Ref<cIconBase> icon;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> stampImage;
  engine::Ref<engine::Animator> stampAnimator;
  engine::Ref<engine::Text> numberText;
  engine::Ref<engine::Text> countText;
  float stampAnimationWaitSec = 2.f;
  GachaStampCardDialogData::Cell cell;
};

// The stamp-card button on a draw button.
class GachaStampCardButton : public engine::Cloneable<GachaStampCardButton> {
 public:
  void OnClickButton() {
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;
};

// The stamp-card window: the free view with page buttons, or the stamping of the cell a draw
// has just filled, which closes itself.
class GachaStampCardDialog : public WindowCreatePage {
 public:
  // The template for a card of that many cells; any other count raises std::invalid_argument.
  static std::string GetPrefabName(int stampCount);
  static void Open(int stampId);
  // Plays the stamping on the state from before the draw, then runs onCompleted. A card that
  // cannot be shown skips the stamping and goes on at once.
  static void ShowStampAnimation(const GachaStampCardState& state, std::function<void()> onCompleted);

  void Setup(GachaStampCardDialogData data);
  void SetTargetWindowX(int value);
  void UpdateCard(int cardIndex);
  void HideButton();
  void StartStampAnim(int index, std::function<void()> onFinish);
  void OnPrevButton();
  void OnNextButton();

  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> pageText;
  engine::Ref<engine::Text> warningText;
  engine::Ref<engine::Image> banner;
  std::vector<engine::Ref<GachaStampCardIcon>> icons;
  engine::Ref<engine::RectTransform> viewport;
  engine::Ref<engine::RectTransform> window;

  const GachaStampCardDialogData& Data() const { return data; }
  int CardIndex() const { return cardIndex; }
  float WindowX() const { return windowX; }
  int TargetWindowX() const { return targetWindowX; }

 protected:
  void Update() override;

 private:
  engine::Routine StampAnimation(int index, std::function<void()> onFinish);
  int CardCount() const { return static_cast<int>(data.Cards.size()); }

  GachaStampCardDialogData data;
  int cardIndex = 0;
  float windowX = 0.f;
  int targetWindowX = 0;
};
