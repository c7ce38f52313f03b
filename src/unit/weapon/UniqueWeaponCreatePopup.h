#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/weapon/QuestPopupBase.h"

class CoroutineRunner;
class PlayerData;
class UniqueWeaponNameView;

// Creates a unit's unique weapon: lists the level-1 recipe materials with what the player holds,
// the quests where the selected material drops, and hands a complete set to the gold confirmation.
class UniqueWeaponCreatePopup : public engine::Cloneable<UniqueWeaponCreatePopup, QuestPopupBase> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/UniqueWeapon_CreatePopup.prefab";
  static constexpr const char* kConfirmPrefabPath = "UI/Unit/UniqueWeapon_CreateConfirmPopup.prefab";
  using Callback = std::function<void()>;

  // selectMaterialId: the material to select (the first one when none or when it matches none).
  static std::shared_ptr<CoroutineRunner> Open(int id, std::optional<std::string> selectMaterialId, int unitInvId,
                                               Callback createdCallback,
                                               std::function<void(engine::Ref<UniqueWeaponCreatePopup>)> opened = nullptr);

  void Setup(int id, std::optional<std::string> selectMaterialId, int unitInvId, Callback createdCallback);
  void OnCreateClick();
  void SetSelectRecipe(const std::shared_ptr<cIconKeysData>& iconData);
  void OnTransitionQuest(const QuestData& quest);

  const std::vector<engine::Ref<cIconBase>>& RecipeIcons() const { return m_recipeIconList; }
  const engine::Ref<cIconBase>& SelectedRecipeIcon() const { return m_selectedRecipeIcon; }
  bool EnoughMaterial() const { return m_enoughMaterial; }
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<UniqueWeaponNameView> m_nameView;
  engine::Ref<cIconBase> m_materialIcon;
  engine::Ref<engine::Text> m_materialNameText;
  engine::Ref<engine::Text> m_materialPossNumText;
  engine::Ref<cIconBase> m_recipeIconBase;
  engine::Ref<ExpandComponent::ExpandButton> m_createButton;
  engine::Ref<ToastFastObject> m_toast;

 private:
  void SetupNothingRecipe();
  // The recipe entry an icon of the list shows; none for another icon.
  const RecipeBase* EntryOf(const engine::Ref<cIconBase>& icon) const;
  void PlayToast(eMessage key);

  std::optional<cUniqueWeaponData> m_data;
  std::vector<engine::Ref<cIconBase>> m_recipeIconList;
  engine::Ref<cIconBase> m_selectedRecipeIcon;
  int m_unitInvId = 0;
  std::shared_ptr<PlayerData> m_playerData;
  Callback m_createdCallback;
  bool m_enoughMaterial = true;
  std::string m_lastToast;
};
