#pragma once

#include <functional>

class PlayerData;

// The auto-fill popup of the unit growth screens: the player restricts the candidates by
// attribute and decides.
class IAutoSelectDeckPopup {
 public:
  static constexpr const char* kServiceName = "auto-fill popup";
  static constexpr const char* PrefabPath = "UI/DeckView/DeckView_AutoSelectPopup.prefab";
  // IsTargetData tells whether a unit passes the popup's choice; close closes the popup.
  using Decide = std::function<void(std::function<bool(const PlayerData&)> IsTargetData, int orderInLayer,
                                    std::function<void()> close)>;

  virtual ~IAutoSelectDeckPopup() = default;
  virtual void Open(Decide onDecide) = 0;
};
