#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/pages/WindowCreatePage.h"

// The popup that plays a treasure chest opening for a rarity and closes itself when the chest
// has opened. The caller sends the loot-box request and shows the rewards itself.
class GachaLootBoxBase : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Gacha/Gacha_LootBoxPopup.prefab";

  // The creation task; none when the popup is not created (one is already up, the state changed).
  static std::shared_ptr<CoroutineRunner> Open(const Rarity& rarity, int sortingOrder,
                                               std::function<void(engine::Ref<GachaLootBoxBase>)> callback = nullptr);

  void SetupCanvas(int sortingOrder);
  void StartAnimation(const Rarity& rarity);
  // The chest effect once it is up.
  const engine::Ref<engine::GameObject>& Effect() const { return m_effect; }

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasOrderController;

 private:
  void OnEffectLoaded(const std::shared_ptr<engine::Template>& effect, const std::string& path);
  void CloseWhenOpen();

  engine::Ref<engine::GameObject> m_effect;
  bool m_opened = false;
};
