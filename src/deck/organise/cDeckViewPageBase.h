#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/states/cDeckViewStateData.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/filters/ISearchContext.h"
#include "ui/pages/WindowCreatePage.h"

class CharacterDataBase;
class PlayerData;
class SortingOrderController;
class StandingPicture;
class UnitIcon;
class cIconBase;

// The base of the deck screens' pick pages: a filterable icon list of candidates and a side panel
// with the chosen unit's standing picture. A tap chooses, a second tap (or decide) confirms; the
// list's remove icon chooses and then confirms emptying the slot.
class cDeckViewPageBase : public WindowCreatePage {
 public:
  // Template values.
  engine::Ref<HomeSummonIconController> m_scrollView;
  engine::Ref<engine::GameObject> m_dialog;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<engine::Button> m_detailButton;
  engine::Ref<engine::Button> m_decisionButton;
  engine::Ref<SortingOrderController> m_orderController;

  void Setup(std::shared_ptr<cDeckViewStateData> data);
  virtual void OnPageEnable();

  const std::shared_ptr<cDeckViewStateData>& StateData() const { return m_stateData; }
  const HomeSummonIconController::AddInfo& Info() const { return m_info; }
  // The unit the panel shows; none while it is empty.
  const std::shared_ptr<CharacterDataBase>& ShownUnit() const { return m_shownUnit; }
  bool IsSelectRemove() const { return m_isSelectRemove; }
  int CharacterLayer() const { return m_characterLayer; }

  static cIconKeysDataPtr CreateKeyData(int invId, std::shared_ptr<PlayerData> data);
  void ShowUnitDetail(const cIconKeysDataPtr& icon, const std::shared_ptr<DeckData>& deck);
  void ChangeSubState(engine::Ref<WindowCreatePage> page);

  void SetupCanvasOrder(int orderInLayer);
  void SetCharacterOrder(int orderInLayer);
  virtual void CreateStandPicture(const std::shared_ptr<CharacterDataBase>& data);
  virtual void SetParamData(std::shared_ptr<CharacterDataBase> data);

 protected:
  virtual std::vector<cIconKeysDataPtr> UpdateIconData() = 0;
  virtual HomeSummonIconController::AddInfo DoSetup(cDeckViewStateData& data) = 0;
  virtual std::shared_ptr<ISearchContext> CreateSearchContext() = 0;

  // Sends a numbered deck; a page guards repeated confirmations while it waits. On success the
  // mirror takes the deck, the deck-change event goes out and the page closes; on failure the
  // page stays open and the mirror keeps its deck.
  void SendAndClose(std::shared_ptr<DeckData> deck);
  virtual void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess, std::function<void()> onError);
  virtual void ClosePage();
  // Detail windows of the pick pages; closed runs once one has finished closing.
  void OpenDetail(const std::string& path, int invId, std::function<void()> closed);

  // The page's list callbacks: tap, long press, drawing and pick-up, and the drop-off and remove
  // actions of the pages that have them.
  template <class P>
  static void BindIconActions(HomeSummonIconController::AddInfo& info, P* page) {
    engine::Ref<P> self(page);
    info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
      if (self != nullptr) self->IconSelect(icon);
    };
    info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
      if (self != nullptr) self->LongTapIcon(icon);
    };
    info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
      if (self != nullptr) self->IconDraw(icon);
    };
    info.PickupFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsPickupUnit(icon); };
    if constexpr (requires(const P& p, const cIconKeysDataPtr& i) { p.IsDropUnit(i); }) {
      info.DropoffFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsDropUnit(icon); };
    }
    if constexpr (requires(P & p) { p.UnitRemoveAction(); }) {
      info.RemoveAction = [self] {
        if (self != nullptr) self->UnitRemoveAction();
      };
    }
  }
  // Every owned unit as a list icon, built with the deck so that skills and sub-skills shown are
  // the deck's.
  static std::vector<cIconKeysDataPtr> OwnedUnitIcons(DeckData* deck);
  // Hides and destroys the current picture, then shows one for the unit (none: only destroys).
  void ReplaceStandPicture(const std::shared_ptr<CharacterDataBase>& data);

  // The list's main sort type, Default without a sort option.
  eSortType MainSortType() const;
  bool IsDeckStateSortEnabled() const;
  static engine::Ref<UnitIcon> UnitIconOf(const engine::Ref<cIconBase>& icon);
  static bool IsTutorialRunning();
  void SelectInList(const cIconKeysDataPtr& icon);
  void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool on);

  std::shared_ptr<cDeckViewStateData> m_stateData;
  HomeSummonIconController::AddInfo m_info;
  std::shared_ptr<CharacterDataBase> m_shownUnit;
  cIconKeysDataPtr m_selectedIcon;
  bool m_isSelectRemove = false;
  bool m_isBusy = false;
  int m_CanvasOrderInLayer = 0;
  int m_characterLayer = -50;
};
