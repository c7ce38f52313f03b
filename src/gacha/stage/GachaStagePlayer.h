#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "masterdata/unit/RarityTable.h"

class WindowPage;

// The draw stage on its template's root: picks the stage animation from the rarities drawn,
// puts a rarity effect on each character node and keeps it on the node's tracked bone, shows
// the main character's weapon, and reports the end or a skip once.
class GachaStagePlayer : public engine::Cloneable<GachaStagePlayer> {
 public:
  using RarityType = CharacterType::RarityType;
  using EndAction = std::function<void(bool skipped)>;
  static constexpr const char* StagePathFormat = "UI/Gacha/Gacha_Stage_{0}.prefab";
  static constexpr int kSortingOrders[10] = {2052, 2052, 2050, 2051, 2050, 2040, 2040, 2040, 2040, 2040};

  struct RarityChara {
    engine::Ref<engine::Transform> Object;
    engine::Ref<engine::SkeletonAnimation> Animation;
    std::string BoneName;  // found on the node's skeleton; empty when it has no such bone
    float Zoffset = 0.f;
  };

  // Runs the road on the boot object, so it outlives the calling page.
  static void StartGacha(std::string gachaEffect, std::vector<RarityType> rarities, std::function<void()> onStart,
                         EndAction onEnd, engine::Ref<engine::Transform> root, bool isPickup,
                         engine::Ref<WindowPage> parentPage, float wait);
  static engine::Routine IRoad(std::string gachaEffect, std::vector<RarityType> rarities, std::function<void()> onStart,
                               EndAction onEnd, engine::Ref<engine::Transform> root, bool isPickup,
                               engine::Ref<WindowPage> parentPage, float wait);

  void Play(const std::vector<RarityType>& charaList, bool endDelete, EndAction onEnd, bool isPickup,
            const std::string& force);
  void PlayMotion(const std::string& name, bool loop);
  void CallEndAction(bool skip);
  void Skip() { CallEndAction(true); }
  void SetBoneWorldPosition(RarityChara& rc);

  // The stage animation: "1" or "All", then "_Rainbow", "_Rainbow_Yellow", "_Gold" or "_Normal";
  // roll is the 0..99 draw used with exactly one SSR.
  static std::string ChooseAnimationName(const std::vector<RarityType>& charaList, int roll);
  static std::string GetWeaponAttachmentName(const std::vector<RarityType>& charaList, bool isPickup);

  // Set on the stage template.
  std::vector<engine::Ref<engine::Transform>> m_CharaNodeList;
  engine::Ref<engine::Transform> m_DrawCharaRootNode;
  engine::Ref<engine::GameObject> m_NormalPrefab;
  engine::Ref<engine::GameObject> m_GoldPrefab;
  engine::Ref<engine::GameObject> m_RainbowPrefab;

  EndAction OnEndAction;
  const std::string& PlayAnimationName() const { return m_PlayAnimationName; }
  const std::vector<RarityChara>& DrawGetCharaList() const { return m_DrawGetCharaList; }
  const std::vector<engine::Ref<engine::SkeletonAnimation>>& StageObjects() const { return m_StageObjects; }
  int ObjectEndCount() const { return m_ObjectEndCount; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<engine::SkeletonAnimation>> m_StageObjects;
  std::vector<RarityChara> m_DrawGetCharaList;
  std::vector<RarityType> m_RarityList;
  int m_ObjectEndCount = 0;
  bool m_IsDisableDestroy = false;
  std::string m_PlayAnimationName;
  std::string m_TrackBoneName = "Body";
  int m_playSerial = 0;
};
