#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/battle/cTokenDataTable.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"
#include "unit/detail/cUnitParamsView.h"
#include "unit/status/UnitSDView.h"
#include "unit/status/cUnitSkillView.h"
#include "unit/status/cUnitStatusView.h"

class PlayerData;

// The detail page of a character that is not a player's unit, such as the token a sub-skill
// summons: its numbers and, where the table allows, its full standing picture.
class NpcDetail : public engine::Cloneable<NpcDetail, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Npc_Detail.prefab";
  static constexpr int RaisedOrderFrom = 1400;
  static constexpr int RaisedOrderStep = 50;
  // The full standing picture opens at the window canvas's next order.
  static constexpr int NextCanvasOrderStep = 50;

  using Callback = std::function<void(engine::Ref<NpcDetail>)>;
  using ParentType = WindowPageController::ParentType;

  engine::Ref<engine::Canvas> m_canvasOrderController;
  engine::Ref<cUnitStatusView> m_statusView;
  engine::Ref<cUnitParamsView> m_paramView;
  engine::Ref<UnitSDView> m_sdView;
  engine::Ref<cUnitSkillView> m_unitSkillView;
  engine::Ref<engine::GameObject> m_standingPictureButton;

  static std::shared_ptr<CoroutineRunner> Open(const cTokenData& tokenData, Callback callback, int sortingOrder,
                                               ParentType parentType);
  static std::shared_ptr<CoroutineRunner> Open(int unitCardId, Callback callback, int sortingOrder, ParentType parentType);
  // The window of an attachable ability key's token as a top popup; a key with no token is logged.
  static void OpenOfAbilityKey(const UiNeighbourServices::IconKey& key, int sortingOrder);
  // Below 1400 the order is kept; from 1400 on the window sits 50 above it.
  static int CanvasOrderOf(int sortingOrder) {
    return sortingOrder < RaisedOrderFrom ? sortingOrder : sortingOrder + RaisedOrderStep;
  }

  void SetupCanvas(int sortingOrder);
  // No data closes the window.
  void Setup(std::shared_ptr<PlayerData> playerData);
  void SetupFromUnitId(int unitCardId);
  // The standing-picture button.
  void OpenStandingPicture();

  const std::shared_ptr<PlayerData>& ShownData() const { return m_playerData; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  static std::shared_ptr<CoroutineRunner> Create(std::function<void(engine::Ref<NpcDetail>)> setup, Callback callback,
                                                 int sortingOrder, ParentType parentType);

  std::shared_ptr<PlayerData> m_playerData;
  std::optional<cTokenData> m_tokenData;
};
