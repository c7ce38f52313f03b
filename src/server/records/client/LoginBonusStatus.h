#pragma once

#include <cstdint>

namespace pav::api {
struct LoginBonus;
}  // namespace pav::api

namespace ServerData {

// One login-bonus sheet; it was stamped by this request exactly when prev_progress < progress.
struct LoginBonusStatus {
  LoginBonusStatus() = default;
  explicit LoginBonusStatus(const pav::api::LoginBonus& loginBonus);
  std::int32_t sheet_id = 0;
  std::int32_t progress = 0;
  std::int32_t prev_progress = 0;
  std::int64_t stamp_at = 0;  // Unix seconds
};

}  // namespace ServerData
