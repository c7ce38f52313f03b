#pragma once

// STAND-IN for the stop causes of the skill layer, as characters pass them when they stop a
// running skill. The battle-skill issue replaces this file.

namespace SkillCause {
inline constexpr const char* NormalCause = "時間経過";
inline constexpr const char* MoveCause = "移動";
inline constexpr const char* LostCause = "消滅";
inline constexpr const char* StatusAilmentCause = "状態異常";
}  // namespace SkillCause
