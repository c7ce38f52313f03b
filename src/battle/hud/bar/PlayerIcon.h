#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/core/EffectiveComponent.h"
#include "ui/icons/parts/cIconPartsStory.h"
#include "ui/icons/views/UnitIcon.h"

class SkillMeter;

class CharacterStandbyData;

// One deploy-bar icon: a unit icon showing the entry's current deploy cost, its stock, and the
// enabled look exactly while the entry may be deployed.
class PlayerIcon : public engine::Cloneable<PlayerIcon, UnitIcon> {
 public:
  using PointerDownAction = std::function<void(int, PlayerIcon*)>;

  engine::Ref<engine::GameObject> m_effectiveObject;
  engine::Ref<engine::Transform> m_shadowEffect;
  // The redeploy wait in whole seconds; optional.
  engine::Ref<SkillMeter> m_standbyMeter;

  using UnitIcon::SetData;
  void SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) override;
  virtual void ActUpdate();
  bool IsSummonPossible() const;
  // False makes the icon unpressable.
  void SetEnableEventTrigger(bool flag);
  void SetPointerDownAction(PointerDownAction action) { m_onPointerDownAction = std::move(action); }
  const std::shared_ptr<const CharacterStandbyData>& GetStandbyData() const { return m_standbyData; }
  void ActiveShadowEffect(bool active);
  // Finds the token parts on first use and sets their images.
  void SetupToken(const std::string& backPath, const std::string& imagePath, const std::string& framePath,
                  const std::string& effectPath);
  int InvId() const { return m_invId; }
  // Runs the pointer-down action as the icon's event trigger does.
  void OnPointerDown();

 protected:
  void Start() override;

 private:
  void SetupTokenParts();

  std::shared_ptr<const CharacterStandbyData> m_standbyData;
  engine::Ref<EffectiveComponent> m_component;
  engine::Ref<cIconPartsToken> m_token;
  PointerDownAction m_onPointerDownAction;
  int m_invId = -1;
};
