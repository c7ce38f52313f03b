#pragma once

namespace CharacterType {
// Outfit of a picture, figure or icon.
enum class DrawIllust : int { None = -1, Normal = 0, Casual = 1, Heavy = 2 };
}  // namespace CharacterType
