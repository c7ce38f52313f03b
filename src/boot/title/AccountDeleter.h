#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Routine.h"

// The local account deletion of the title page: shows which account this device holds (fetched
// once after a platform login), asks twice, then wipes every local save file. The server's
// account is not touched; only the tutorial-cleared flag survives the wipe.
class AccountDeleter {
 public:
  static constexpr const char* PaidCoinRid = "wallet.point.paid_coin";
  static constexpr const char* PopupPath = "UI/Title/AccountDeletionPopup";
  static constexpr const char* ConfirmationPopupPath = "UI/Title/AccountDeletionConfirmationPopup";

  struct AccountData {
    AccountData(std::string code, std::string nickname, int level, std::int64_t stonePaid)
        : Code(std::move(code)), Nickname(std::move(nickname)), Level(level), StonePaid(stonePaid) {}
    const std::string Code;
    const std::string Nickname;
    const int Level;
    const std::int64_t StonePaid;
  };

  // Fetches the account when none is held yet and opens the first popup.
  engine::Routine OpenAccountDeletionPopup(std::function<void()> onDelete);
  // Fills the held account, or leaves it empty when the login or a request failed.
  engine::Routine LoadAccountData();
  // The wipe; true when it succeeded.
  bool Delete();

  const std::optional<AccountData>& TargetAccount() const { return targetAccount; }

 private:
  std::optional<AccountData> targetAccount;
  std::function<void()> onDelete;
};
