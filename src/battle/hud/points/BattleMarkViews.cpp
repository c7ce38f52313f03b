/*
 * Gives the battle's mark events their HUD side through one listener that adds the keep-out face,
 * fills it in, and picks up or drops a point for touches.
 */
#include "battle/hud/points/BattleMarkViews.h"

#include "battle/hud/points/KeepOutSummonPointIcon.h"
#include "battle/stage/points/BattleMarkEvents.h"
#include "ui/input/InputPickup.h"

void BattleMarkViews::Install() {
  BattleMarkEvents::Listener listener;
  listener.keepOutMade = [](engine::GameObject& mark) {
    // A mark that already carries the icon keeps it, so no second face is added.
    if (mark.GetComponent<KeepOutSummonPointIcon>() == nullptr) mark.AddComponent<KeepOutSummonPointIcon>();
  };
  listener.keepOutShown = [](engine::GameObject& mark, int number, int imgColor, int numColor) {
    if (auto icon = mark.GetComponent<KeepOutSummonPointIcon>()) icon->Setup(number, imgColor, numColor);
  };
  listener.pointPicked = [](const engine::Ref<engine::GameObject>& point, bool picked) {
    if (picked)
      InputPickup::Instance()->Pickup(point);
    else
      InputPickup::Instance()->Dropoff(point);
  };
  BattleMarkEvents::Set(std::move(listener));
}
