/*
 * Declares three pages that work from one shared game context: the view over the board, its menu
 * and the reward list. The main view opens the menu, and the menu opens the reward list, each
 * handing the context on through Setup. The public references and events are remapped in OnCloned,
 * while the private callbacks come from the owner in code.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuDiceRoll.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

// The view over the board: dice count, the dice, the roll, item, cell description, menu, whole-map
// and speed buttons, and the quick toast.
class SugorokuMainView : public engine::Cloneable<SugorokuMainView, WindowCreatePage> {
 public:
  static constexpr const char* MenuViewPath = "UI/Sugoroku/Sugoroku_MenuView.prefab";

  // Raised on entering the whole map; m_onWholeMapEnd is its counterpart on the way back.
  engine::TemplateEvent m_onWholeMap;
  engine::TemplateEvent m_onWholeMapEnd;
  // Exactly one of the two speed events is raised by each Setup and each SetFastMode.
  engine::TemplateEvent m_onUsuallySpeed;
  engine::TemplateEvent m_onEarlySpeed;
  engine::Ref<engine::Text> m_diceCount;
  // May be null; Setup hides it if it isn't hidden yet.
  engine::Ref<SugorokuDiceRoll> m_diceRoll;
  engine::Ref<ExpandComponent::ExpandButton> m_itemButton;
  engine::Ref<ExpandComponent::ExpandButton> m_diceButton;
  engine::Ref<ExpandComponent::ExpandButton> m_menuButton;
  engine::Ref<ExpandComponent::ExpandButton> m_wholeMapButton;
  engine::Ref<ExpandComponent::ExpandButton> m_cellDescButton;
  engine::Ref<ToastFastObject> m_fastToast;

  const engine::Ref<SugorokuDiceRoll>& DiceRoll() const { return m_diceRoll; }
  const engine::Ref<ToastFastObject>& FastToast() const { return m_fastToast; }

  // Any callback may be empty, since each is tested before its call.
  void Setup(std::shared_ptr<cSugorokuContext> context, std::function<void()> onDiceButtonAction,
             std::function<void(bool)> onSpeedChange, std::function<void(bool)> onWholeMap,
             std::function<void(bool)> onMenuOpen, std::function<void()> onSuspensionAction,
             std::function<void()> onGiveupAction, std::function<void()> onCellDescButtonAction,
             std::function<void()> onItemButtonAction, std::function<void()> onToastClickAction);
  void SetDiceCount(int count);
  // Pass false to make the buttons usable again; nothing in this class does so by itself.
  void SetAfterLotteryDice(bool afterLotteryDice);
  void SetFastMode(bool isFast);

  void OnDiceButton();
  void OnItemButton();
  void OnCellDescButton();
  void OnToastClick();
  void OnWholeMapButton();
  void OnWholeMapBackButton();
  // The names tell the speed being left: the usual-speed handler turns fast mode on, and the
  // early-speed handler turns it off.
  void OnUsuallySpeedButton() { SetFastMode(true); }
  void OnEarlySpeedButton() { SetFastMode(false); }
  void OnMenuButton();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<cSugorokuContext> m_context;
  std::function<void()> m_onDiceButtonAction;
  std::function<void(bool)> m_onSpeedChangeAction;
  std::function<void(bool)> m_onWholeMapAction;
  // Gets true when the menu opens and false from the callback given to the menu page.
  std::function<void(bool)> m_onMenuOpenAction;
  // Not called by this view; this and m_onGiveupAction are passed on to the menu.
  std::function<void()> m_onSuspensionAction;
  std::function<void()> m_onGiveupAction;
  std::function<void()> m_onCellDescButtonAction;
  std::function<void()> m_onItemButtonAction;
  std::function<void()> m_onToastClickAction;
};

// The board menu: the unit list, the rewards so far, suspend and give up.
class SugorokuMenuView : public engine::Cloneable<SugorokuMenuView, WindowCreatePage> {
 public:
  static constexpr const char* UnitListPath = "UI/Sugoroku/Sugoroku_UnitList.prefab";
  static constexpr const char* RewardItemPath = "UI/Sugoroku/Sugoroku_RewardItem.prefab";
  // Shared by the suspend and give-up popups, so both get the same order.
  static constexpr int ConfirmOrder = 1100;

  void Setup(std::shared_ptr<cSugorokuContext> context, std::function<void()> onSuspension, std::function<void()> onGiveup);
  void OnUnitListButton();
  void OnRewardButton();
  void OnSuspensionButton();
  void OnGiveUpButton();

 private:
  std::shared_ptr<cSugorokuContext> m_context;
  std::function<void()> m_onSuspensionAction;
  std::function<void()> m_onGiveupAction;
};

// The rewards of the game so far, in the order they came.
class SugorokuRewardItem : public engine::Cloneable<SugorokuRewardItem, WindowCreatePage> {
 public:
  engine::Ref<cPoolingScroll> m_scroll;
  // Read when Setup builds the icons, so a later change has no effect on them until another Setup.
  engine::Vector2 m_iconSize = cIconKeysData::DEFAULT_ICON_SIZE;

  void Setup(std::shared_ptr<cSugorokuContext> context);
  void OnIconSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }
  void SelectAction(const cIconKeysDataPtr& icon);
  void OnIconLongSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }
  // The reference lasts as long as the page, but another Setup with a context replaces the
  // contents.
  const std::vector<cIconKeysDataPtr>& IconData() const { return m_iconData; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<cIconKeysDataPtr> m_iconData;
  std::shared_ptr<cSugorokuContext> m_context;
};
