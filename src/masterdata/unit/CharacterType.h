#pragma once

// Kinds of characters shared by the unit and enemy cards. The rarity kinds of this family live
// with the rarity table.
namespace CharacterType {
enum class Gender : int { None = 0, Male = 1, Female = 2, Bisexual = 3, Unknown = 4 };
enum class Move : int { None = 0, Ground = 1, Fly = 2 };
enum class AttributeResult : int { Normal = 0, Advantage = 1, Disadvantage = 2 };
}  // namespace CharacterType
