/*
 * Keeps the header's texts and counts in step with the account mirror and the wallets, and
 * switches between the full and the simple zone. Setup subscribes to both sources and then fills
 * the widgets once, and later changes arrive through the Notificate methods. MotionPlayerZone
 * compares the requested flag bits with the current ones, fades the zones whose visibility changes
 * and passes both values to the simple header. Widgets are optional and are tested for null before
 * use, but one assigned after Setup misses the first fill.
 */
#include "home/cHeader.h"

#include <charconv>

#include "account/mirror/UserData.h"
#include "engine/text/Format.h"

namespace {

using Param = UserData::Param;

// Empty parts are kept, so n colons give n + 1 parts: "0:04:05" gives "0", "04" and "05", and an
// empty text gives one empty part.
std::vector<std::string> SplitColons(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == ':') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The whole part as an integer; none for anything else.
std::optional<int> ParseInt(const std::vector<std::string>& parts, std::size_t index) {
  if (index >= parts.size() || parts[index].empty()) return std::nullopt;
  const std::string& s = parts[index];
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character that does not fit, so the end must be checked too:
  // "04" gives 4, but "5x" and "--" give none, as does a number too large for int.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

// Shows minutes and seconds and ignores the hours part: "2:05:10" gives "5分10秒". Seconds are
// padded to two digits only after minutes, so "0:00:09" gives "9秒".
std::string cHeader::FormatStaminaNext(const std::string& count) {
  const std::vector<std::string> parts = SplitColons(count);
  std::string text;
  const std::optional<int> minutes = ParseInt(parts, 1);
  const bool withMinutes = minutes.has_value() && *minutes > 0;
  if (withMinutes) text += engine::text::Format("{0}分", *minutes);
  if (const std::optional<int> seconds = ParseInt(parts, 2); seconds.has_value() && *seconds >= 0) {
    text += engine::text::Format(withMinutes ? "{0:D2}秒" : "{0}秒", *seconds);
  }
  return text.empty() ? "----" : text;
}

// Shows hours and minutes and drops the seconds: "2:05:10" gives "2時間05分". Zero hours are left out
// but zero minutes are kept, so "0:00:30" gives "0分" and not the dashes.
std::string cHeader::FormatStaminaMax(const std::string& count) {
  const std::vector<std::string> parts = SplitColons(count);
  std::string text;
  const std::optional<int> hours = ParseInt(parts, 0);
  const bool withHours = hours.has_value() && *hours >= 1;
  if (withHours) text += engine::text::Format("{0}時間", *hours);
  if (const std::optional<int> minutes = ParseInt(parts, 1)) {
    text += engine::text::Format(withHours ? "{0:D2}分" : "{0}分", *minutes);
  }
  return text.empty() ? "----" : text;
}

// Without an account mirror this returns at once, leaving the wallets unsubscribed and the simple
// header without its Setup.
void cHeader::Setup() {
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  if (m_userName != nullptr && user->MetaData != nullptr) m_userName->SetText(user->MetaData->Nickname.value_or(""));
  // The callbacks capture this reference and test it on each call, so a notification does nothing
  // once it reads as null.
  engine::Ref<cHeader> self(this);
  user->SubScribe(
      [self](UserData& u) {
        if (self != nullptr) self->NotificateUserData(u);
      },
      this, {Param::PlayerName, Param::Level, Param::Exp, Param::Stamina, Param::MaxStamina});
  user->SubScribe(
      [self](UserData& u) {
        if (self != nullptr) self->NotificateStaminaReciver(u);
      },
      this, {Param::Stamina});
  user->SubScribe(
      [self](UserData& u) {
        if (self != nullptr) self->NotificateStaminaMaxReciver(u);
      },
      this, {Param::MaxStamina});
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    wallets->SubScribe(
        [self](const cWalletManager::Batch& batch) {
          if (self != nullptr) self->NotificateWallet(batch);
        },
        this);
  }
  // The subscriptions cover later changes, so the present values are written here. The two timer
  // texts are not part of this fill: their own Notificate methods write them.
  FillPlayerZone(*user);
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    if (m_gold != nullptr) m_gold->SetCost(wallets->GetValue(WalletCategory, "gold"));
    if (m_stone != nullptr) m_stone->SetCost(wallets->GetValue(WalletCategory, "stone"));
  }
  if (m_simpleHeader != nullptr) m_simpleHeader->Setup();
}

void cHeader::FillPlayerZone(const UserData& user) {
  if (m_userName != nullptr && user.MetaData != nullptr) m_userName->SetText(user.MetaData->Nickname.value_or(""));
  if (m_userLevel != nullptr) m_userLevel->SetText(std::to_string(user.StaminaLevel.Level()));
  if (m_expBar != nullptr) m_expBar->SetValue(static_cast<float>(user.StaminaLevel.ExpPercentage()));
  if (m_stamina != nullptr) m_stamina->SetCost(0, user.StaminaLevel.Stamina(), user.StaminaLevel.MaxStamina());
}

void cHeader::NotificateUserData(UserData& user) { FillPlayerZone(user); }

void cHeader::NotificateStaminaReciver(UserData& user) {
  if (m_staminaTimerNext != nullptr) m_staminaTimerNext->SetText(FormatStaminaNext(user.StaminaLevel.StaminaCountNext()));
}

void cHeader::NotificateStaminaMaxReciver(UserData& user) {
  if (m_staminaTimerMax != nullptr) m_staminaTimerMax->SetText(FormatStaminaMax(user.StaminaLevel.StaminaCountMax()));
}

// The batch only tells which wallets changed. With 100 free and 30 paid coins, a change to either
// one sets the stone count to 130.
void cHeader::NotificateWallet(const cWalletManager::Batch& wallets) {
  engine::Ref<cWalletManager> manager = cWalletManager::Instance();
  if (manager == nullptr) return;
  for (const auto& wallet : wallets) {
    if (wallet == nullptr || wallet->Category() != WalletCategory || wallet->Name().empty()) continue;
    const std::string& name = wallet->Name();
    // The count shown is always the manager's, which sums free and paid stones.
    if (name == "gold") {
      if (m_gold != nullptr) m_gold->SetCost(manager->GetValue(WalletCategory, "gold"));
    } else if (name == "stone" || name == "free_coin" || name == "paid_coin") {
      if (m_stone != nullptr) m_stone->SetCost(manager->GetValue(wallet->Category(), "stone"));
    }
  }
}

// headerType is a set of flag bits, so one call can fade out the player zone and fade in the
// simple one, as from Normal (2) to SimpleStone (32).
void cHeader::MotionPlayerZone(int headerType) {
  const int now = m_nowHeaderType;
  // The exclusive or leaves the bits that differ: from 2 to 10 it gives 8, which lacks Normal, so
  // the player zone plays nothing.
  if (((headerType ^ now) & Normal) != 0 && m_motionHeaderPlayerZone != nullptr) {
    if ((headerType & Normal) != 0) {
      m_motionHeaderPlayerZone->PlayFadeIn();
    } else {
      m_motionHeaderPlayerZone->PlayFadeOut();
    }
  }
  // Any bit besides Normal asks for the simple zone. From 8 to 16 it is wanted both before and
  // after, so no fade plays and only the views inside it change.
  const bool newSimple = (headerType & ~Normal) != 0;
  const bool nowSimple = (now & ~Normal) != 0;
  if (newSimple != nowSimple && m_simpleZone != nullptr) {
    if (newSimple) {
      m_simpleZone->PlayFadeIn();
    } else {
      m_simpleZone->PlayFadeOut();
    }
  }
  if (m_simpleHeader != nullptr) m_simpleHeader->ShowView(now, headerType);
  m_nowHeaderType = headerType;
}

// Returns a function that puts the objects back, working on its own copy of the list. If calls are
// nested, the restores must run in reverse order, because the later call records the objects as
// already hidden.
std::function<void()> cHeader::HideUI() {
  std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> recorded;
  for (const auto& obj : m_hideUIObjects) {
    if (obj == nullptr) continue;
    recorded.emplace_back(obj, obj->activeSelf());
    if (obj->activeSelf()) obj->SetActive(false);
  }
  return [recorded] {
    // Works in both directions: an object that was inactive when recorded and has been shown since
    // is hidden again.
    for (const auto& [obj, wasActive] : recorded)
      if (obj != nullptr && obj->activeSelf() != wasActive) obj->SetActive(wasActive);
  };
}

void cHeader::AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs) {
  if (m_simpleHeader != nullptr) m_simpleHeader->AddAdvanceView(objs);
}

void cHeader::RemoveAdvanceView() {
  if (m_simpleHeader != nullptr) m_simpleHeader->RemoveAdvanceView();
}

void cHeader::ShowStaminaRecoverTimer() {
  if (m_staminaTimer != nullptr) m_staminaTimer->SetActive(true);
}

void cHeader::CloseStaminaRecoverTimer() {
  if (m_staminaTimer != nullptr) m_staminaTimer->SetActive(false);
}
