#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"
#include "home/cHeaderSimple.h"
#include "ui/pages/MotionObject.h"

class UserData;

// The strip at the top of the home scene: nickname, level and experience, stamina with its two
// recovery times, gold and stones; a full player zone and a compact simple zone that fade in and
// out independently by header type.
class cHeader : public engine::Behaviour {
 public:
  enum HeaderType : int {
    None = 0,
    Normal = 2,
    SimpleUserLevel = 4,
    SimpleStamina = 8,
    SimpleGold = 16,
    SimpleStone = 32,
  };
  static constexpr const char* WalletCategory = "point";

  void Setup();
  int NowHeaderType() const { return m_nowHeaderType; }
  void MotionPlayerZone(int headerType);
  std::function<void()> HideUI();
  void AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs);
  void RemoveAdvanceView();
  void ShowStaminaRecoverTimer();
  void CloseStaminaRecoverTimer();

  void NotificateUserData(UserData& user);
  void NotificateStaminaReciver(UserData& user);
  void NotificateStaminaMaxReciver(UserData& user);
  void NotificateWallet(const cWalletManager::Batch& wallets);

  // The remaining-time texts ("H:MM:SS" or "--:--:--") as shown.
  static std::string FormatStaminaNext(const std::string& count);
  static std::string FormatStaminaMax(const std::string& count);

  // Screen set-up.
  engine::Ref<engine::Text> m_userName;
  engine::Ref<engine::Text> m_userLevel;
  engine::Ref<engine::Slider> m_expBar;
  engine::Ref<CostViewDivWithSlider> m_stamina;
  engine::Ref<CostView> m_gold;
  engine::Ref<CostView> m_stone;
  engine::Ref<engine::GameObject> m_staminaTimer;
  engine::Ref<engine::Text> m_staminaTimerNext;
  engine::Ref<engine::Text> m_staminaTimerMax;
  std::vector<engine::Ref<engine::GameObject>> m_hideUIObjects;
  engine::Ref<MotionObject> m_motionHeaderPlayerZone;
  engine::Ref<cHeaderSimple> m_simpleHeader;
  engine::Ref<MotionObject> m_simpleZone;

 private:
  void FillPlayerZone(const UserData& user);
  int m_nowHeaderType = None;
};
