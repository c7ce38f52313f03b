#pragma once

#include <string_view>

#include "engine/core/Vector3.h"

// Date and time patterns and one placement offset shared by the screens.
class D {
 public:
  // Added to the pointer by the icon of a unit dragged for placement.
  static constexpr engine::Vector3 BATTLE_CHARACTER_PLACEMENT_POSITION{0.f, 0.2f, 0.f};

  static constexpr std::string_view DATE_FORMAT = "yyyy年M月d日 H時mm分";
  static constexpr std::string_view DATE_FORMAT_MICRO = "yyyy年M月d日\nH時mm分";
  static constexpr std::string_view DATE_FORMAT_NO_SECOND = "M月d日 H時mm分";
  static constexpr std::string_view DATE_FORMAT_NOTIFICATION = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view DATE_FORMAT_BUG_REPORT_PATH = "yyyy/MM/dd";
  static constexpr std::string_view DATE_FORMAT_YMD = "yyyy/M/d";
  static constexpr std::string_view DATE_FORMAT_HM = "HH:mm";
  static constexpr std::string_view DATE_FORMAT_YMD_HM = "yyyy/M/d HH:mm";
  static constexpr std::string_view DATE_FORMAT_H = "{0:D2}";
  static constexpr std::string_view DATE_FORMAT_M = "{0:D2}";
};
