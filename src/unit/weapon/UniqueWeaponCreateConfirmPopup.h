#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

class PlayerData;

// The gold confirmation of a weapon's creation: the materials it takes and the cost; a confirm
// with enough gold sends the creation and starts its animation.
class UniqueWeaponCreateConfirmPopup : public engine::Cloneable<UniqueWeaponCreateConfirmPopup, WindowCreatePage> {
 public:
  void Setup(std::shared_ptr<PlayerData> playerData, std::function<void()> createdCallback);
  void OnCreateClick();

  bool EnoughGold() const { return m_enoughGold; }
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<cIconBase> m_recipeIconBase;
  engine::Ref<engine::Text> m_costAmountText;
  engine::Ref<ExpandComponent::ExpandButton> m_createButton;
  engine::Ref<ToastFastObject> m_toast;

 private:
  std::shared_ptr<PlayerData> m_playerData;
  std::optional<UniqueWeaponData> m_data;
  std::function<void()> m_createdCallback;
  bool m_enoughGold = false;
  bool m_sending = false;
  std::vector<engine::Ref<cIconBase>> m_recipeIcons;
  std::string m_lastToast;
};
