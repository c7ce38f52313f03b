#include "battle/scene/draw/GeneralDrawObject.h"
#include "battle/scene/game/GameScene.h"

engine::Ref<GeneralDrawObject> GameScene::CreateShowNPCEffect(const engine::Ref<GeneralDrawObject>& drawObject) {
  return drawObject != nullptr ? drawObject->Clone() : engine::Ref<GeneralDrawObject>();
}
