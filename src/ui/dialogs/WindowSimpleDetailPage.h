#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowCreatePage.h"

// The small detail popup of any icon: name, held count, description, and buttons to the unit's or
// the ability token's own detail page.
class WindowSimpleDetailPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_SimpleDetailPopup.prefab";
  static constexpr int DefaultNpcSortingOrder = 1400;
  using IconKey = UiNeighbourServices::IconKey;

  enum class ButtonType : int { OK_CENTER = 0, OK_RIGHT = 1, INFO = 2, CLOSE_CENTER = 3 };
  struct ButtonData {
    ButtonType buttonType = ButtonType::OK_CENTER;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
  };

  // Creates the popup for a key, lifts it by order when not 0, hands it to onSetup and opens it.
  static std::shared_ptr<CoroutineRunner> Open(
      std::shared_ptr<const IconKey> iconData, int order,
      std::function<void(const IconKey&, engine::Ref<WindowSimpleDetailPage>)> onSetup);

  void Setup(std::shared_ptr<const IconKey> iconData);
  void SetupButton(ButtonType buttonType, std::function<void()> clickAction, const std::string& message);
  void SetCanvasOrder(int order);
  void AddCanvasOrder(int order);
  void OnInfoButton();
  void OpenNpcDetail();

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_possTitle;
  engine::Ref<engine::Text> m_poss;
  engine::Ref<engine::Text> m_text;
  std::vector<engine::Ref<engine::GameObject>> m_unitObjs;
  std::vector<engine::Ref<engine::GameObject>> m_otherObjs;
  std::vector<ButtonData> m_buttons;
  engine::Ref<engine::Button> m_npcDetailButton;

  // Template set-up of m_buttons: the entry of a type is made on first use.
  void SetButtonOf(ButtonType type, engine::Ref<engine::Button> button) { EntryOf(type).button = button; }
  void SetButtonTextOf(ButtonType type, engine::Ref<engine::Text> text) { EntryOf(type).text = text; }

  const std::shared_ptr<const IconKey>& data() const { return m_data; }

 private:
  ButtonData& EntryOf(ButtonType type);

  std::shared_ptr<const IconKey> m_data;
};
