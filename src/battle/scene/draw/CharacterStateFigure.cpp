/*
 * Gets battle figures from the character loader, either through a callback or straight from its
 * cache, and sets them going in the animation of a given state. Both ways end in PlaySDAnimation,
 * which accepts a missing figure, so a failed load needs no check of its own.
 */
#include "battle/scene/draw/CharacterStateFigure.h"

#include <utility>

void CharacterStateFigure::PlaySDAnimation(const engine::Ref<GeneralDrawObject>& obj, CharacterState::Type startAnim) {
  const int state = static_cast<int>(startAnim);
  // The range is tested before GetData, so the table is not asked for a state outside 1 to 15.
  if (obj == nullptr || state < 1 || state > 15) return;
  obj->ChangeAnimation(CharacterState::GetData(startAnim).animName(), true, true);
}

engine::RoutineHandle CharacterStateFigure::LoadSDAsync(CharacterResourceLoader& loader, int resourceId,
                                                        CharacterType::DrawIllust drawIllust, CharacterState::Type startAnim,
                                                        CharacterResourceLoader::DrawCallback callback) {
  return loader.LoadDataAsync(CharacterResourceLoader::Type::DrawObject, resourceId, drawIllust,
                              [startAnim, callback = std::move(callback)](engine::Ref<GeneralDrawObject> obj) {
                                // The animation is set first, so the callback receives a figure
                                // already in its starting state and may still change it.
                                PlaySDAnimation(obj, startAnim);
                                if (callback) callback(obj);
                              });
}

engine::Ref<GeneralDrawObject> CharacterStateFigure::LoadSDFromCache(CharacterResourceLoader& loader, int resourceId,
                                                                     CharacterType::DrawIllust drawIllust,
                                                                     CharacterState::Type startAnim) {
  auto obj = loader.LoadDataFromCache(CharacterResourceLoader::Type::DrawObject, resourceId, drawIllust);
  PlaySDAnimation(obj, startAnim);
  return obj;
}
