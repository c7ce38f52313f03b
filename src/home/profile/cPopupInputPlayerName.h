#pragma once

#include <functional>
#include <optional>
#include <string>

#include "deck/organise/cPopupInputDeckName.h"
#include "ui/pages/WindowPageManager.h"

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
                                               WindowPageManager::Adjunct adjunct);
};
