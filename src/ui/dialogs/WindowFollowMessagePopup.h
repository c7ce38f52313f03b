#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/WindowMessagePopup.h"

// The message popup that asks before following a player: the player's friend row and the follow
// counter. The caller opens the page it is handed.
class WindowFollowMessagePopup : public WindowMessagePopup {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_FollowMessagePopup.prefab";
  using FollowCallback = std::function<void(engine::Ref<WindowFollowMessagePopup>)>;

  static std::shared_ptr<CoroutineRunner> Open(const std::string& friendPlayerCode, int orderInLayer,
                                               const MessageData& messageData, int followNum, int followMax,
                                               FollowCallback callback);

  void Setup(const std::string& friendPlayerCode, int followNum, int followMax);
  using WindowMessagePopup::Setup;

  // Set on the screen template.
  engine::Ref<engine::Text> m_friendCounterText;
  engine::Ref<engine::GameObject> m_friendListItem;
};
