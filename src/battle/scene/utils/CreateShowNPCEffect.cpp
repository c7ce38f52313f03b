/*
 * Builds the effect by copying the given art through a temporary factory.
 */
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/game/GameScene.h"

engine::Ref<BattleArt> GameScene::CreateShowNPCEffect(const engine::Ref<BattleArt>& drawObject) {
  return DrawObjectArtFactory().Copy(drawObject);
}
