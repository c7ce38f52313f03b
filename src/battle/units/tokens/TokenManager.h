#pragma once

#include <memory>
#include <vector>

#include "battle/core/system/SortLayer.h"
#include "battle/units/managers/BattleObjectManager.h"
#include "battle/units/tokens/Token.h"

// The token family: enchant tokens on their carriers and field tokens on the map, each under a
// shared layer of its kind; a token that leaves gives back its use and sortie counts.
class TokenManager : public BattleObjectManager<TokenManager, Token, CreateElementTokenData> {
 public:
  static constexpr const char* FieldTokenCanvasName = "FieldToken";
  static constexpr const char* EnchantTokenCanvasName = "EnchantToken";
  static constexpr int FieldTokenSortLayer = SortLayer::GetDepth(SortLayer::Type::FieldToken);
  static constexpr int EnchantTokenSortLayer = SortLayer::GetDepth(SortLayer::Type::Character);

  static const char* ClassName() { return "TokenManager"; }

  void LostCallTokenOwner(const TokenData* tokenData);
  std::vector<BattleObject*>& GetAttackTokens(std::vector<BattleObject*>& dest) const;
  // Talent target lists: the tokens on the field whose collider is active.
  std::vector<BattleObject*> GetTargetableTokens() const;

 protected:
  void ActClear() override;
  void ActLost(const engine::Ref<Token>& token) override;
  void AddDeathObject(const engine::Ref<Token>& token) override { (void)token; }
  engine::Ref<Token> CreateBattleObject(const std::shared_ptr<CreateElementTokenData>& data) override;
  void CreateBattleObjectAfter(const engine::Ref<Token>& token,
                               const std::shared_ptr<CreateElementTokenData>& data) override;

 private:
  engine::Ref<engine::GameObject> mEnchantTokenCanvas;
  engine::Ref<engine::GameObject> mFieldTokenCanvas;
};
