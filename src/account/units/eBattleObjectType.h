#pragma once

// Character kind bits. A token is Player|Token (10), a bom Player|Token|Bom (42).
enum class eBattleObjectType : int {
  None = 0,
  Character = 1,
  Player = 2,
  Enemy = 4,
  Token = 8,
  Boss = 16,
  Bom = 32,
};

constexpr eBattleObjectType operator|(eBattleObjectType a, eBattleObjectType b) {
  return static_cast<eBattleObjectType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(eBattleObjectType value, eBattleObjectType flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
