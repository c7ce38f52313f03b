#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "home/profile/ProfileUnitSlot.h"
#include "home/profile/ProfileView.h"

class LendUnitStateData;
class UnitBasisData;

// The profile body: the texts, the three lent-unit slots, the code copy and the text edits.
class ProfileMain : public engine::Cloneable<ProfileMain> {
 public:
  static constexpr int SlotCount = 3;
  static constexpr int NameLimit = 12;
  static constexpr int SelfIntroductionLimit = 48;

  engine::Ref<ProfileView> m_profileView;
  engine::Ref<ProfileUnitSlot> m_unitProfileStatus;
  engine::Ref<engine::Transform> m_unitProfileParent;
  std::map<int, engine::Ref<ProfileUnitSlot>> m_lendUnitProfiles;
  int m_lendSelectWindowOrderInLayer = 0;
  std::shared_ptr<LendUnitStateData> m_lendUnitStateData;
  std::function<void()> IdCopyEvent;
  std::function<void(std::string)> NotOpenExSkill;

  bool IsOrigin() const { return m_isOrigin; }
  void SetIsOrigin(bool isOrigin) { m_isOrigin = isOrigin; }

  void Setup(int orderInLayer, std::shared_ptr<LendUnitStateData> state, bool isOrigin);
  void SetupLendUnitIcons(const std::vector<std::shared_ptr<UnitBasisData>>& units, bool isOtherUser, bool isOrigin);
  void SelectLendUnit(int slot);
  void OpenUnitDetail(int slot);
  void OnIdCopyButton();
  void OnInputPlayerName(engine::Ref<engine::Text> label);
  void OnInputPlayerNameWithNgWord(engine::Ref<engine::Text> label);
  void OnInputSelfIntroduction(engine::Ref<engine::Text> label);

  bool IsOtherUser() const { return m_isOtherUser; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The one-line name input; decide gets the entered text.
  virtual void OpenNameInput(const std::string& defaultText, bool ngword, std::function<void(const std::string&)> decide);
  virtual void OpenSelfIntroductionInput(const std::string& defaultText, std::function<void(const std::string&)> decide);
  // Sends the social text ("player.name", "player.bio"); done(true) when the server accepted it.
  virtual void SendUserText(const std::string& key, const std::string& text, std::function<void(bool)> done);

 private:
  void InputPlayerName(engine::Ref<engine::Text> label, bool ngword);
  // The text as typed, for the input's default and the comparison (the label shows it escaped).
  std::string RawText(const engine::Ref<engine::Text>& label) const;

  bool m_isOrigin = false;
  bool m_isOtherUser = false;
  std::string m_name;
  std::string m_bio;
};
