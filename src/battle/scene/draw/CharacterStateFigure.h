#pragma once

#include "account/battle/CharacterResourceLoader.h"
#include "battle/units/characters/CharacterState.h"

// Battle figures of the character loader starting in an action state's animation.
class CharacterStateFigure {
 public:
  static engine::RoutineHandle LoadSDAsync(CharacterResourceLoader& loader, int resourceId,
                                           CharacterType::DrawIllust drawIllust, CharacterState::Type startAnim,
                                           CharacterResourceLoader::DrawCallback callback);
  static engine::Ref<GeneralDrawObject> LoadSDFromCache(CharacterResourceLoader& loader, int resourceId,
                                                        CharacterType::DrawIllust drawIllust,
                                                        CharacterState::Type startAnim);
  // States 1 to 15 loop their table animation at once; other values leave the figure alone.
  static void PlaySDAnimation(const engine::Ref<GeneralDrawObject>& obj, CharacterState::Type startAnim);
};
