/*
 * Declares the page that shows one gacha group and reports what the player chose. Setup must run
 * to its end before the page is opened, because it builds the buttons and counters and queues the
 * work done on opening. The template fields have to be filled before that; a missing counter
 * template or parent just leaves that kind of counter out. The draw and detail buttons go to the
 * callbacks given to Setup, while the shop and stamp buttons open their windows directly.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "account/states/shop/eShopWindowType.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/views/CostView.h"
#include "gacha/cGachaButton.h"
#include "gacha/cGachaStandingPictureData.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "ui/pages/WindowCreatePage.h"

// The page of one gacha group: held currencies, extra-prize counters, one draw button per gacha,
// stamp-card buttons and step marks. Every button hands its choice to the controller.
class cGachaStatePageNormal : public WindowCreatePage {
 public:
  static constexpr const char* GACHA_HELP_ID = "gacha_zuv";
  static constexpr const char* StampCardButtonPath = "UI/Gacha/GachaStampCardButton.prefab";
  using DrawAction = std::function<void(const cGachaEnclosureData&, int64_t, int)>;
  using GroupAction = std::function<void(const cGachaEnclosureDataGroup&)>;

  engine::Routine Setup(int id, const cGachaEnclosureDataGroup& data, DrawAction onDrawAction, GroupAction onDetailAction,
                        GroupAction onUnitDetailAction);
  // Run by Setup, which waits for it; it reads m_enclosureData and m_gachaDetailData, so both must
  // be set first.
  engine::Routine SetupGachaView();
  void SetupCostView(const cGachaEnclosureData& gacha);
  void SetupExtraView(const cGachaEnclosureData& gacha);
  void SetupStepCompleteImages();
  // Reads the held amounts again for existing counters; it creates none.
  void DrawUpdate();

  void OnDrawButton(const cGachaEnclosureData& gacha, int64_t batchNum);
  void OnStampCardButton();
  void OnExtraButton();
  void OnDetailButton();
  void OnUnitDetailButton();
  void OnPurchaseButton();
  void TutorialStepAction();

  int Id() const { return m_id; }
  const cGachaEnclosureDataGroup& EnclosureDataGroup() const { return m_enclosureData; }
  const cGachaStandingPictureData& StandingPictureData() const { return m_standingPictureData; }
  const std::vector<engine::Ref<cGachaButton>>& GachaButtons() const { return m_gachaButtons; }
  const std::vector<std::tuple<std::string, std::string, engine::Ref<CostView>>>& Costs() const { return m_costs; }
  const std::vector<std::tuple<std::string, std::string, engine::Ref<CostView>>>& Extras() const { return m_extras; }

  // Set on the screen template.
  engine::Ref<CostView> m_costOrigin;
  engine::Ref<engine::Transform> m_costRoot;
  engine::Ref<CostView> m_extraPrizeOrigin;
  engine::Ref<engine::Transform> m_extraPrizeRoot;
  engine::Ref<engine::Transform> m_buttonRoot;
  // Entry 0 is the mark of step 1; null entries are skipped.
  std::vector<engine::Ref<engine::Image>> m_stepCompleteImages;
  cGachaStandingPictureData m_standingPictureData;

 private:
  void OpenShop(eShopWindowType type, int tab);

  // Stays -1 until Setup runs.
  int m_id = -1;
  cGachaEnclosureDataGroup m_enclosureData;
  DrawAction m_onDrawAction;
  GroupAction m_onDetailAction;
  GroupAction m_onUnitDetailAction;
  // Cost type, cost name and counter; a type and name pair appears once, and the counter may be
  // null.
  std::vector<std::tuple<std::string, std::string, engine::Ref<CostView>>> m_costs;
  std::vector<std::tuple<std::string, std::string, engine::Ref<CostView>>> m_extras;
  // Holds the buttons that were actually built, so an index here need not match the one in the
  // group's gacha list.
  std::vector<engine::Ref<cGachaButton>> m_gachaButtons;
  // Points into data held by GachaDataBase, not owned here; may be null, so it is tested before
  // use.
  const cGachaDetailData* m_gachaDetailData = nullptr;
};
