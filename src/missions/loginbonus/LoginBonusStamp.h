#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "ui/icons/cells/cIconBase.h"

// One day of a login-bonus sheet: the day's first reward, its day number and count, and the
// stamp mark of the days already stamped.
class LoginBonusStamp : public engine::Cloneable<LoginBonusStamp> {
 public:
  using ClickAction = std::function<void(engine::Ref<LoginBonusStamp>)>;

  // onClick is given only in preview mode; the stamp takes touches only then.
  void Setup(const cLoginBonusCell& dailyData, int count, bool isPreview, ClickAction onClick);
  void Stamp();
  engine::Ref<cIconBase> GetIcon() const { return m_icon; }
  void OnClick();

  const cLoginBonusCell* DailyData() const { return m_hasDailyData ? &m_dailyData : nullptr; }
  bool IsTodayContent() const { return m_hasDailyData && m_dailyData.day == m_count; }
  int CharaId() const { return m_dailyData.chara_id; }
  int VoiceId() const { return m_dailyData.voice_id; }
  const std::string& SpeechText() const { return m_dailyData.speech_text; }

  void OnCloned(const engine::CloneMap& map) override {
    m_canvasGroup = map(m_canvasGroup);
    m_stampAnimation = map(m_stampAnimation);
    m_icon = map(m_icon);
    m_stamp = map(m_stamp);
    m_day = map(m_day);
    m_num = map(m_num);
  }

  // Set on the screen template.
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::Animator> m_stampAnimation;
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::GameObject> m_stamp;
  engine::Ref<engine::Text> m_day;
  engine::Ref<engine::Text> m_num;

 private:
  cLoginBonusCell m_dailyData;
  bool m_hasDailyData = false;
  int m_count = 0;
  ClickAction m_clickAction;
};
