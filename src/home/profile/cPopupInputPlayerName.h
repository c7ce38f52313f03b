#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowPageTypes.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

// The one-line player-name input: at most 12 characters; after a decide it hands on the text
// without line breaks, and only a changed, non-blank one unless forced.
class cPopupInputPlayerName : public engine::Cloneable<cPopupInputPlayerName, cPopupInputDeckName> {
 public:
  static constexpr const char* PrefabPath = "UI/Profile/Profile_InputPlayerName.prefab";
  static constexpr int NameLimit = 12;

  // orderInLayer -1 keeps the template's order.
  static std::shared_ptr<CoroutineRunner> Open(const std::string& defaultText,
                                               std::function<void(const std::string&)> callback, bool ngword,
                                               std::optional<eMessage> limitMessage, int orderInLayer, bool isForce,
                                               WindowPageAdjunct adjunct);

  // orderInLayer -1 keeps the template's order; forced, only the force-decide button decides.
  void Setup(eMessage message, const std::string& defaultText, std::function<void(const std::string&)> onDecideAction,
             int limit, std::optional<eMessage> limitMessage, int orderInLayer, bool isForce);
  using cPopupInputDeckName::Setup;
  // Bound to the input field's change event.
  void OnChangeInputText();
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<engine::Button> m_decideButton;
  engine::Ref<engine::Button> m_cancelButton;
  engine::Ref<engine::Button> m_forceDecideButton;
  bool m_isForce = false;
};
