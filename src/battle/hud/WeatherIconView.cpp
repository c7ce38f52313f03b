/*
 * Connects the HUD's badge to the weather manager's two notices, one that shows it and one that
 * hides it. Nothing is drawn at installation; the badge changes when a notice arrives.
 */
#include "battle/hud/WeatherIconView.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/stage/weather/WeatherManager.h"
#include "engine/assets/Sprite.h"

namespace WeatherIconView {

void Install(engine::Ref<engine::GameObject> iconObject, engine::Ref<engine::Image> iconImage,
             engine::Ref<engine::Text> nameText) {
  WeatherManager& weather = *WeatherManager::Instance();
  // The references are captured by value because the handler outlives this call, and they are
  // tested at each notice since a part may be missing or destroyed by then.
  weather.OnIconShown().Add(
      [iconObject, iconImage, nameText](std::shared_ptr<engine::Sprite> icon, std::optional<std::string> name) {
        if (iconObject != nullptr) iconObject->SetActive(true);
        if (iconImage != nullptr) {
          if (icon != nullptr) {
            iconImage->SetSprite(icon->Name(), {icon->Rect().width, icon->Rect().height});
          } else {
            iconImage->SetSprite("");
          }
          iconImage->SetEnabled(true);
        }
        // A weather missing from the table leaves the last name.
        if (nameText != nullptr && name.has_value()) nameText->SetText(*name);
      });
  // Hides just the object; the sprite and name stay set until the next weather replaces them.
  weather.OnIconHidden().Add([iconObject] {
    if (iconObject != nullptr) iconObject->SetActive(false);
  });
}

}  // namespace WeatherIconView
