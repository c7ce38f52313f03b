/*
 * Runs at most one weather at a time. Setup fills a dictionary of visuals and icons by weather id;
 * SetWeather, if the priority allows, ends the running weather and starts the next from its two
 * table rows. Action counts the duration down and offers the ability's talents to the executor.
 * Expiry, replacement and ActClear all end a weather through ClearWeather, which resets the shared
 * state. The HUD and the camera follower hear of it only through the three actions.
 */
#include "battle/stage/weather/WeatherManager.h"

#include <string>

#include "battle/core/system/BattleSceneRoot.h"
#include "battle/core/system/SortLayer.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/battle/cWeatherDataTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/talents/cAbilityDataTable.h"

namespace {

using pav::database::DataBaseManager;

// Looked up anew on each call, and null when there is no database manager, so callers check the
// result before use.
std::shared_ptr<const cWeatherDataTable> WeatherTable() {
  const auto db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<cWeatherDataTable>(DataBaseManager::FILE_NAME_WEATHER_DATA) : nullptr;
}

std::shared_ptr<const cAbilityDataTable> ExAbilityTable() {
  const auto db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<cAbilityDataTable>(DataBaseManager::FILE_NAME_ABILITY_EXTRA_DATA) : nullptr;
}

}  // namespace

WeatherManager::WeatherManager() : mTalentExecutor(std::make_shared<TalentExecutor>()) {}

WeatherManager::~WeatherManager() = default;

engine::Routine WeatherManager::Setup() {
  // Registered before the first prefab load, so that a template naming the component can be read.
  WeatherObject::RegisterTemplateType();
  const std::shared_ptr<const cWeatherDataTable> table = WeatherTable();
  if (table == nullptr) {
    engine::Debug::LogError("weather: the weather table is not loaded; no weather has a visual");
    co_return;
  }
  for (const cWeatherData& row : table->table) {
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    if (loader == nullptr) {
      engine::Debug::LogError("weather: no resource loader; no weather has a visual");
      co_return;
    }
    // Shared with both load callbacks, which fill it while this routine is suspended.
    auto resource = std::make_shared<WeatherResource>();
    engine::RoutineHandle visual = loader->LoadAssetAsync<engine::Template>(
        engine::text::Format(WeatherPrefabPath, row.id),
        [resource](std::shared_ptr<engine::Template> loaded) { resource->obj = std::move(loaded); });
    while (visual.IsRunning()) co_yield nullptr;
    engine::RoutineHandle icon = loader->LoadAssetAsync<engine::Sprite>(
        engine::text::Format(WeatherIconPath, row.id),
        [resource](std::shared_ptr<engine::Sprite> loaded) { resource->icon = std::move(loaded); });
    while (icon.IsRunning()) co_yield nullptr;
    // A weather with nothing loaded keeps no entry: its ability still runs, but nothing is shown.
    if (resource->obj == nullptr && resource->icon == nullptr) continue;
    mWeatherResourceDictionary[row.id] = *resource;
  }
}

void WeatherManager::SetWeather(int weatherId, int exAbilityId, int duration, int priority) {
  // Equal priorities replace: with 3 running, 5 is refused, while 3 and 1 get through. Without a
  // weather mPriority is INT_MAX, so no number is refused.
  if (mPriority < priority) return;
  const std::shared_ptr<const cWeatherDataTable> weathers = WeatherTable();
  const std::shared_ptr<const cAbilityDataTable> abilities = ExAbilityTable();
  const cWeatherData* weather = weathers != nullptr ? weathers->GetData(weatherId) : nullptr;
  const cAbilityData* ability = abilities != nullptr ? abilities->GetData(exAbilityId) : nullptr;
  // Both rows are checked before anything is cleared, so a bad id leaves the running weather
  // untouched.
  if (weather == nullptr || ability == nullptr) return;
  // Has to come before the new values are stored, because it resets the duration, priority and id.
  ClearWeather(false);
  mAbility = std::make_shared<Ability>(*ability);
  mDurationCounter = duration;
  mPriority = priority;
  mNowWeatherId = weatherId;
  // Comes last, because the toast reads the name and text of the new mAbility.
  ShowWeather(weatherId);
}

void WeatherManager::ShowWeather(int weatherId) {
  const auto found = mWeatherResourceDictionary.find(weatherId);
  // Without an entry there is no visual, no icon and no toast.
  if (found == mWeatherResourceDictionary.end()) return;
  const WeatherResource& resource = found->second;
  if (resource.obj != nullptr) {
    engine::Ref<engine::GameObject> made = resource.obj->Instantiate(BattleSceneRoot::Get());
    if (made != nullptr) {
      SortLayer::SetDepth(made->transform(), SortLayer::Type::Weather);
      engine::Ref<WeatherObject> visual = made->GetComponent<WeatherObject>();
      if (visual == nullptr) visual = made->AddComponent<WeatherObject>();
      visual->Setup();
      m_onWeatherShown.Invoke(visual);
      visual->StartAnimation();
      mWeatherObject = visual;
    }
  }
  const std::shared_ptr<const cWeatherDataTable> weathers = WeatherTable();
  const cWeatherData* row = weathers != nullptr ? weathers->GetData(weatherId) : nullptr;
  m_onIconShown.Invoke(resource.icon, row != nullptr ? std::optional<std::string>(row->name) : std::nullopt);
  const std::string message =
      cMessageExpand::GetMessage(eMessage::TOAST_GAME_WEATHER, {mAbility->GetName(), mAbility->GetText(nullptr)}).message();
  (void)cToastTypeExpand::MakeToast(eToastType::Bottom, message);
}

void WeatherManager::ClearWeather(bool instant) {
  if (mAbility != nullptr) {
    mAbility->Stop();
    mAbility.reset();
  }
  // The stopped ability's talents were undone; the executor forgets them.
  mTalentExecutor->Clear();
  // Read before the id is reset: it tells a weather that had no visual from no weather at all, for
  // which no hide is raised.
  const bool hadWeather = mNowWeatherId != 0;
  mDurationCounter = -1;
  mPriority = NoPriority;
  mNowWeatherId = 0;
  if (mWeatherObject != nullptr) {
    if (instant) {
      engine::DestroyImmediate(mWeatherObject->gameObject());
    } else {
      // The old visual fades and destroys itself later; the manager drops its reference now, so
      // the next one can be shown meanwhile.
      mWeatherObject->StopAnimation();
    }
    mWeatherObject = nullptr;
  } else if (!hadWeather) {
    return;
  }
  // Also without a visual: the icon of a weather that ended stays off the HUD.
  m_onIconHidden.Invoke();
}

void WeatherManager::Action() {
  // With duration 3, ticks 1 to 3 count 2, 1, 0 and still offer the ability; tick 4 finds 0 and
  // clears. A negative duration is not counted, so that weather lasts until it is replaced or
  // cleared.
  if (mDurationCounter >= 0) {
    if (mDurationCounter > 0) {
      --mDurationCounter;
    } else {
      ClearWeather(false);
    }
  }
  // Checked after the countdown, so the tick that ends the weather offers nothing.
  if (mAbility != nullptr)
    mAbility->RegistExeTalentData(*mTalentExecutor, TalentDefine::TriggerTiming::Passive, nullptr, nullptr, nullptr);
}

void WeatherManager::ActClear() {
  // Runs while the handlers are still attached, so the HUD still gets its hide call.
  ClearWeather(true);
  // The battle's HUD goes with the clear.
  m_onIconShown.Clear();
  m_onIconHidden.Clear();
}
