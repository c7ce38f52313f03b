/*
 * Creates a battle's tokens and settles their counts when they go. CreateBattleObject picks the
 * class from the category in the data, and CreateBattleObjectAfter hangs the token under the
 * canvas of its kind, made on first need and kept until ActClear. LostCallTokenOwner sends tokens
 * away by their data, and ActLost books the use and the sortie count back.
 */
#include "battle/units/tokens/TokenManager.h"

#include "battle/core/system/GameSystem.h"
#include "battle/units/characters/Character.h"
#include "engine/core/Transform.h"

void TokenManager::LostCallTokenOwner(const TokenData* tokenData) {
  if (tokenData == nullptr) return;
  // Runs on a copy of the list, so that a Lost that changes m_battleObjects cannot break the loop.
  // Tokens are matched by the address of their data, so several tokens sharing it all leave.
  for (const engine::Ref<Token>& token : std::vector<engine::Ref<Token>>(m_battleObjects)) {
    if (token != nullptr && token->Data.get() == tokenData) token->Lost(InGameObjectData::DestroyType::Fade, false);
  }
}

std::vector<BattleObject*>& TokenManager::GetAttackTokens(std::vector<BattleObject*>& dest) const {
  // Appends without clearing dest, so a caller can gather objects from several sources in one
  // list.
  for (const engine::Ref<Token>& token : m_battleObjects)
    if (token != nullptr && token->IsAttackToken()) dest.push_back(token.get());
  return dest;
}

std::vector<BattleObject*> TokenManager::GetTargetableTokens() const {
  std::vector<BattleObject*> out;
  for (const auto& t : GetTargetableBattleObjects(false).ToList()) out.push_back(t.get());
  return out;
}

void TokenManager::ActClear() {
  BattleObjectManager::ActClear();
  mEnchantTokenCanvas = nullptr;
  mFieldTokenCanvas = nullptr;
}

void TokenManager::ActLost(const engine::Ref<Token>& token) {
  if (token == nullptr) return;
  auto* data = dynamic_cast<TokenData*>(token->Data.get());
  if (data == nullptr) return;
  data->Disuse();
  GameSystem::Instance()->PlusSortieCount(data->SortieCount());
}

engine::Ref<Token> TokenManager::CreateBattleObject(const std::shared_ptr<CreateElementTokenData>& data) {
  if (data == nullptr || data->CharacterData() == nullptr) return nullptr;
  switch (data->CharacterData()->TokenType()) {
    case TokenData::Category::Field: {
      engine::Ref<FieldToken> token = FieldToken::Create(data);
      if (token != nullptr) token->SetPosition(data->Pos, true);
      return engine::Ref<Token>(token.get());
    }
    case TokenData::Category::Enchant: {
      // A unit on its way to another point cannot take a token.
      if (data->Target == nullptr || data->Target->IsMoving()) return nullptr;
      return engine::Ref<Token>(EnchantToken::Create(data).get());
    }
    default: return nullptr;
  }
}

void TokenManager::CreateBattleObjectAfter(const engine::Ref<Token>& token,
                                           const std::shared_ptr<CreateElementTokenData>& data) {
  const bool field = data != nullptr && data->CharacterData() != nullptr &&
                     data->CharacterData()->TokenType() == TokenData::Category::Field;
  // Held by reference, so the canvas made below is stored in the member and later tokens of the
  // kind reuse it. Null data counts as not field and lands on the enchant layer.
  engine::Ref<engine::GameObject>& canvas = field ? mFieldTokenCanvas : mEnchantTokenCanvas;
  if (canvas == nullptr) {
    engine::Transform* layer = Global::CreateLocalCanvas(field ? FieldTokenCanvasName : EnchantTokenCanvasName,
                                                         field ? FieldTokenSortLayer : EnchantTokenSortLayer);
    canvas = engine::Ref<engine::GameObject>(layer->gameObject());
  }
  token->transform()->SetParent(canvas->transform(), false);
}
