/*
 * Loads small animated figures through CharacterResourceLoader and fits them to a screen. The
 * player and enemy loads first build unit data, then go through LoadUnitSDAsyncToUI, which sets up
 * the arrived figure, parents it and calls back. Their callbacks then replace the sort orders and
 * scale with the screen's values before running the caller's callback. The cached path shares the
 * same set-up but hands the figure straight back, without a parent. When the data cannot be built,
 * an empty handle is returned and the callback does not run.
 */
#include "account/battle/GameDataDrawCharacter.h"

#include "account/battle/CharacterResourceLoader.h"
#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Renderer.h"

namespace {

constexpr float kUiFigureScale = 20.f;

// Faces the figure left at scale s (a figure already mirrored turns back), flat in depth.
void ScaleForUi(const engine::Ref<engine::GameObject>& obj, float s) {
  engine::Transform* t = obj->transform();
  // SetupDrawCharacter has already run, so a negative x marks a unit that looks the other way.
  // With s = 20, an x of 1.5 becomes -20 and an x of -1.5 becomes 20. A draw size of 0 leaves x at
  // 0, which counts as not mirrored and also gives -20.
  const float x = t->localScale().x < 0.f ? s : -s;
  t->SetLocalScale(engine::Vector3{x, s, 0.f});
}

}  // namespace

engine::RoutineHandle GameDataDrawCharacter::LoadUnitSDAsyncToUI(std::shared_ptr<const CharacterDataBase> data,
                                                                 engine::Ref<engine::Transform> objectParent,
                                                                 Callback callback) {
  if (data == nullptr) return {};
  const int resourceId = data->ResourceId();
  const auto illust = data->SdCharaDrawIllust();
  // The callback holds its own shared pointer to the data, so the unit stays alive until the
  // figure arrives even if the caller has dropped it.
  return CharacterResourceLoader::Instance()->LoadSDAsync(
      resourceId, illust, kWaitAnimation, [data, objectParent, callback](engine::Ref<engine::GameObject> figure) {
        if (figure == nullptr) return;
        SetupDrawCharacter(*data, figure, false);
        // Passing false keeps the local values, so the scale set just above is not recalculated
        // against the parent.
        if (objectParent != nullptr) figure->transform()->SetParent(objectParent.get(), false);
        if (callback) callback(figure);
      });
}

engine::RoutineHandle GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(int playerIndex,
                                                                       engine::Ref<engine::Transform> objectParent,
                                                                       int orderInLayer, Callback callback,
                                                                       std::optional<UnitDrawSizeOption> drawSizeOption) {
  std::shared_ptr<PlayerData> unit;
  // An owned unit is preferred because it brings its own skin and outfit; the plain card is the
  // fallback.
  if (const auto own = UserData::Instance()->GetPossUnitFromCardId(playerIndex)) {
    unit = GameDataBuilders::CreatePlayerData(own.get(), false);
  } else {
    unit = GameDataBuilders::CreatePlayerData(playerIndex);
  }
  if (unit == nullptr) {
    engine::Debug::LogError("figure of unit card not built: " + std::to_string(playerIndex));
    return {};
  }
  // The scale is worked out before the load, so the callback needs just the number. An option
  // scale of 1.5 gives 20 x 1.5 = 30.
  const float scale =
      drawSizeOption ? kUiFigureScale * drawSizeOption->GetScale(static_cast<float>(unit->DrawSize())) : kUiFigureScale;
  return LoadUnitSDAsyncToUI(unit, objectParent, [orderInLayer, scale, callback](engine::Ref<engine::GameObject> figure) {
    // By now the general set-up has given the renderers order 0 and the draw-size scale; both are
    // overwritten here. ScaleForUi must come after that set-up because it reads the sign of x left
    // by it.
    AdjustOderInLayer(figure, orderInLayer, true);
    ScaleForUi(figure, scale);
    if (callback) callback(figure);
  });
}

engine::RoutineHandle GameDataDrawCharacter::LoadEnemyUnitSDAsyncToUI(int enemyIndex,
                                                                      engine::Ref<engine::Transform> objectParent,
                                                                      int orderInLayer, Callback callback) {
  const auto enemy = GameDataBuilders::CreateEnemyData(enemyIndex, 100);
  if (enemy == nullptr) {
    engine::Debug::LogError("figure of enemy not built: " + std::to_string(enemyIndex));
    return {};
  }
  return LoadUnitSDAsyncToUI(enemy, objectParent, [orderInLayer, callback](engine::Ref<engine::GameObject> figure) {
    AdjustOderInLayer(figure, orderInLayer, true);
    // The draw size plays no part in the final scale here, so enemies of different sizes come out
    // equally scaled.
    ScaleForUi(figure, kUiFigureScale);
    if (callback) callback(figure);
  });
}

engine::Ref<engine::GameObject> GameDataDrawCharacter::GetLoadObjectDrawCharacter(const CharacterDataBase& data,
                                                                                  const std::string& startAnim,
                                                                                  bool isIncrement) {
  // This asks the cache and starts no load, so a caller must accept null or load the figure first.
  auto figure = CharacterResourceLoader::Instance()->LoadSDFromCache(data.ResourceId(), data.SdCharaDrawIllust(), startAnim);
  if (figure != nullptr) SetupDrawCharacter(data, figure, isIncrement);
  return figure;
}

void GameDataDrawCharacter::SetupDrawCharacter(const CharacterDataBase& data, const engine::Ref<engine::GameObject>& obj,
                                               bool isIncrement) {
  if (obj == nullptr) return;
  // The draw size is a percentage: 150 gives 1.5. Dividing as a float keeps the fraction.
  const float size = static_cast<float>(data.DrawSize()) / 100.f;
  engine::Transform* t = obj->transform();
  t->SetLocalScale(engine::Vector3{data.LookReversed() ? -size : size, size, 0.f});
  AdjustOderInLayer(obj, 0, isIncrement);
  const engine::Color tint = data.ColorSetting();
  for (auto& skeleton : obj->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
    // A component may have no skeleton yet, and there is then nothing to tint.
    if (skeleton->skeleton() != nullptr) skeleton->skeleton()->color = tint;
  }
}

void GameDataDrawCharacter::AdjustOderInLayer(const engine::Ref<engine::GameObject>& obj, int baseOrderInLayer,
                                              bool isIncrement) {
  if (obj == nullptr) return;
  for (auto& renderer : obj->GetComponentsInChildren<engine::Renderer>(true)) {
    const int add = !isIncrement ? 0 : renderer->gameObject()->name() == "0" ? 1 : 2;
    // The order is set, not added to the old one, so repeated calls do not build up. With base 5
    // the renderer on "0" gets 6 and the others 7.
    renderer->SetSortingOrder(baseOrderInLayer + add);
  }
}
