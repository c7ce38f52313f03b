#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/small/WebGLNativeInputField.h"

// Asks for the comment and the audience before one of the player's battles is shared. A comment
// with a forbidden word or an emoji is not shared: a notice explains it and the popup stays open.
class BattleLogSharePopup : public engine::Cloneable<BattleLogSharePopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/BattleLog/BattleLogShareDialog.prefab";
  static constexpr int FollowUpOrderStep = 50;

  struct Result {
    std::string Comment;
    bool IsFriendOnly = false;
  };
  using ShareCallback = std::function<void(const Result&)>;

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_desc;
  engine::Ref<WebGLNativeInputFieldArea> m_input;
  engine::Ref<engine::Text> m_limit;
  engine::Ref<cToggleButton> m_checkbox;

  void Setup(eMessage message, const std::string& defaultText, int limit, bool isMaxLog, ShareCallback shareCallback);
  void OnShareButton();
  void CallbackAndClose();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartCloseFunction() override;

 private:
  ShareCallback m_shareCallback;
  bool m_isMaxLog = false;
};
