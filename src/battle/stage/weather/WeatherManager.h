#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/stage/weather/WeatherObject.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/WorldSingleton.h"

class Ability;
class TalentExecutor;

// The visual template and the HUD icon of one weather; either may be missing.
struct WeatherResource {
  std::shared_ptr<engine::Template> obj;
  std::shared_ptr<engine::Sprite> icon;
};

// The battle's one weather: its ability, offered every tick as a passive talent while the weather
// lasts, its duration and priority (a smaller number is stronger), its visual and its HUD icon.
class WeatherManager : public WorldSingleton<WeatherManager> {
 public:
  static constexpr const char* WeatherPrefabPath = "Weather/we_{0}/we_{0}.prefab";
  static constexpr const char* WeatherIconPath = "Weather/we_{0}/we_{0}_Icon.png";
  static constexpr int NoPriority = INT_MAX;

  WeatherManager();
  ~WeatherManager() override;

  // Loads the visual and icon of every weather of the table, in order.
  engine::Routine Setup();
  // Ignored while a stronger weather runs, and for a weather or ability id missing from its table.
  void SetWeather(int weatherId, int exAbilityId, int duration, int priority);
  void ClearWeather(bool instant);
  // Per tick, before the map's early action.
  void Action();

  int NowWeatherId() const { return mNowWeatherId; }
  int DurationCounter() const { return mDurationCounter; }
  int Priority() const { return mPriority; }
  const std::shared_ptr<Ability>& CurrentAbility() const { return mAbility; }
  const engine::Ref<WeatherObject>& CurrentWeatherObject() const { return mWeatherObject; }
  bool HasResource(int weatherId) const { return mWeatherResourceDictionary.contains(weatherId); }
  // Raised when a weather's visual is set up, before it starts; the view makes it follow the camera.
  engine::Action<engine::Ref<WeatherObject>>& OnWeatherShown() { return m_onWeatherShown; }
  // Raised when a weather with resources starts, with its icon (none without one) and its name
  // (none when its row is missing); the HUD shows them.
  engine::Action<std::shared_ptr<engine::Sprite>, std::optional<std::string>>& OnIconShown() { return m_onIconShown; }
  // Raised when a weather ends; the HUD hides its icon.
  engine::Action<>& OnIconHidden() { return m_onIconHidden; }

 protected:
  void ActClear() override;

 private:
  void ShowWeather(int weatherId);

  std::map<int, WeatherResource> mWeatherResourceDictionary;
  std::shared_ptr<Ability> mAbility;
  engine::Ref<WeatherObject> mWeatherObject;
  std::shared_ptr<TalentExecutor> mTalentExecutor;
  int mDurationCounter = -1;
  int mPriority = NoPriority;
  int mNowWeatherId = 0;
  engine::Action<engine::Ref<WeatherObject>> m_onWeatherShown;
  engine::Action<std::shared_ptr<engine::Sprite>, std::optional<std::string>> m_onIconShown;
  engine::Action<> m_onIconHidden;
};
