#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "ui/icons/views/CharaFaceResourceIcon.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;
class cShopData;

// The skin chooser of one unit: a face icon per skin in term, the worn one marked; a tapped skin
// offers to wear it, to buy it in the shop, or only to close.
class WindowMenuDressUp : public engine::Cloneable<WindowMenuDressUp, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_DressUp.prefab";
  static constexpr const char* SkinPopupPath = "UI/Menu/CharaSkinSelectPopup.prefab";
  // Skins on this tab are not offered from here.
  static constexpr int ExcludedShopTab = 304;

  engine::Ref<CharaFaceResourceIcon> m_iconPrefab;
  engine::Ref<engine::Transform> m_content;
  std::vector<engine::Ref<CharaFaceResourceIcon>> iconList;

  // Creates the menu, sets it up and opens it with the panel back on the main layer.
  static std::shared_ptr<CoroutineRunner> Open(int unitId, const std::string& rarity, int job, int attr,
                                               std::function<void()> onChangeSkin);

  void Setup(int unit_id, const std::string& rarity, int job, int attr, std::function<void()> onChangeSkin);
  void AddIcon(int res, const std::string& rarity, int job, int attr, const std::string& tag);
  // The face icons' tap.
  void Select(const std::string& tag);
  bool IsEnableTab(int id) const;

  int UnitId() const { return m_unitId; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  const cShopData* FindSkinProduct(int skinId) const;
  void WearSkin(int skinId);
  void GoToShop(int tabId);

  int m_unitId = 0;
  std::function<void()> m_onChangeSkin;
};
