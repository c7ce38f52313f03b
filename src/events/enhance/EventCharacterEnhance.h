#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/event/training/EventEnhanceCharacter.h"
#include "server/records/game/GearRows.h"
#include "ui/pages/WindowCreatePage.h"

class PlayerData;
class StandingPicture;
class ToastFastObject;
namespace ExpandComponent {
class ExpandButton;
}

enum class EventEnhanceModCategory : int { UnitLevel = 1, AdditiveExtraSkill = 2, AwakeSkillPoint = 3 };
enum class eEventEnhanceSelectState : int { Selectable = 0, Selected_Latest = 1, Selected = 2, Grayout = 3, Lock = 4 };

// The enhance event's points and the step reached per modifier kind.
class EventCharacterEnhanceData {
 public:
  explicit EventCharacterEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord) { UpdateEnhanceData(eventRecord); }
  void UpdateEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord);
  static int GetUsedEventPoint(const std::vector<pav::api::AppyedSealedCharaMod>& mods, int eventId);

  int PossessPoint = 0;
  int TotalPoint = 0;
  // Kind to (reached step, step cap).
  std::map<int, std::pair<int, int>> ModStateDict;
};

// One step button of the enhance popup.
class EventCharacterEnhanceContent : public engine::Cloneable<EventCharacterEnhanceContent> {
 public:
  engine::Ref<ExpandComponent::ExpandButton> m_button;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_pointText;
  engine::Ref<engine::GameObject> m_lockImageObj;
  std::string m_selectableSprite;
  std::string m_latestSprite;
  std::string m_selectedSprite;
  EventEnhanceModCategory m_modType = EventEnhanceModCategory::UnitLevel;
  int m_no = 0;

  void Setup(int pointNum, const std::string& lockText, eEventEnhanceSelectState state);
  void SetState(eEventEnhanceSelectState state);
  void UpdateContent();

  int PointNum() const { return m_pointNum; }
  eEventEnhanceSelectState State() const { return m_state; }
  EventEnhanceModCategory ModType() const { return m_modType; }
  int No() const { return m_no; }
  const std::string& LockToastText() const { return m_lockToastText; }
  bool IsCondition() const { return m_lockImageObj != nullptr; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  int m_pointNum = 0;
  eEventEnhanceSelectState m_state = eEventEnhanceSelectState::Grayout;
  std::string m_lockToastText;
};

// Spends the event's points on steps of the reward character; the chosen steps go to the server
// on decision.
class EventCharacterEnhanceInjectionPopup : public engine::Cloneable<EventCharacterEnhanceInjectionPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Event/Event_CharacterEnhanceInjectionPopup.prefab";

  engine::Ref<StandingPicture> m_standingPicture;
  int m_standingPictureOrderInlayerOffset = 1;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_pointCount;
  std::vector<engine::Ref<EventCharacterEnhanceContent>> m_contentList;
  std::string m_statusBgSprite;
  engine::Ref<ToastFastObject> m_toast;
  // The picture's mask, when the template has one (the headless engine draws no masks).
  engine::Ref<engine::GameObject> m_spriteMask;

  std::shared_ptr<PlayerData> m_playerData;
  std::vector<const EventEnhanceCharaModsData*> m_modsDataList;
  std::shared_ptr<EventCharacterEnhanceData> m_enhanceData;
  int m_possessPoint = 0;
  std::map<int, int> m_selectNoInfo;
  const EventEnhanceCharaPropsData* m_eventProps = nullptr;

  // The state of a step for the kind's reached step and cap.
  static eEventEnhanceSelectState GetContentState(const EventCharacterEnhanceContent& content, int reached, int cap);

  void Setup(const EventEnhanceCharaPropsData* eventProps, std::vector<const EventEnhanceCharaModsData*> modsDataList,
             std::shared_ptr<EventCharacterEnhanceData> enhanceData);
  void SyncEnhanceData();
  void OnEnhanceButton(const engine::Ref<EventCharacterEnhanceContent>& content);
  void OnStatusButton();
  void OnDecisionButton();
  virtual void PlayToast(const std::string& message);
  // The (kind, step) pairs the decision sends.
  std::vector<std::pair<int, int>> ChangeList() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Sends the steps; done with the answer's record on success.
  virtual void SendModify(int eventId, const std::vector<std::pair<int, int>>& changes,
                          std::function<void(const pav::api::SealedCharaEventRecord&)> done);

 private:
  engine::Ref<EventCharacterEnhanceContent> Find(EventEnhanceModCategory kind, int no) const;
  void ShowPoint();
  void CreateStandingPicture();
};

void RegisterCharacterEnhanceTemplateTypes();
