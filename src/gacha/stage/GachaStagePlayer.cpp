/*
 * Loads a gacha stage, plays one animation on its skeletons and reports the end or a skip through
 * a single end action. StartGacha hosts the IRoad routine, which loads and instantiates the
 * template, calls Play and ties the page's back action to Skip. Play makes the rarity effects and
 * starts the motion; after that LateUpdate keeps the effects on their bones and counts finished
 * skeletons until CallEndAction closes the play. A serial number, raised at the start and at the
 * end of a play, keeps completions of an older play out of the count.
 */
#include "gacha/stage/GachaStagePlayer.h"

#include <algorithm>

#include "boot/CanvasManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/Renderer.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/pages/WindowPage.h"

namespace {

int CountOf(const std::vector<CharacterType::RarityType>& list, CharacterType::RarityType r) {
  return static_cast<int>(std::count(list.begin(), list.end(), r));
}

// Walks depth first and includes the starting transform, so a skeleton on the root comes before
// those of its children.
void CollectSkeletons(engine::Transform* t, std::vector<engine::Ref<engine::SkeletonAnimation>>& out) {
  if (t == nullptr) return;
  if (auto s = t->gameObject()->GetComponent<engine::SkeletonAnimation>()) out.push_back(s);
  for (int i = 0; i < t->childCount(); ++i) CollectSkeletons(t->GetChild(i), out);
}

}  // namespace

// The roll matters only with exactly one SSR: {SSR, R, R} gives "All_Rainbow" for 20 to 99 and
// "All_Rainbow_Yellow" for 0 to 19, so 80 rolls in 100 take the first. Two or more SSR skip the
// roll, and SR counts only when there is no SSR. An empty list gives "All_Normal", since only a
// size of 1 selects the "1" prefix.
std::string GachaStagePlayer::ChooseAnimationName(const std::vector<RarityType>& charaList, int roll) {
  const int ssr = CountOf(charaList, RarityType::SSR);
  std::string suffix;
  if (ssr >= 2) {
    suffix = "_Rainbow";
  } else if (ssr == 1) {
    suffix = roll >= 20 ? "_Rainbow" : "_Rainbow_Yellow";
  } else {
    suffix = CountOf(charaList, RarityType::SR) > 0 ? "_Gold" : "_Normal";
  }
  return (charaList.size() == 1 ? "1" : "All") + suffix;
}

// Pickup outranks the rarities. Otherwise only SR is looked at, so {SSR, SSR} gets "Weapon_A_n"
// while {SSR, SR} gets "Weapon_A_g".
std::string GachaStagePlayer::GetWeaponAttachmentName(const std::vector<RarityType>& charaList, bool isPickup) {
  if (isPickup) return "Weapon_B_r";
  return CountOf(charaList, RarityType::SR) > 0 ? "Weapon_A_g" : "Weapon_A_n";
}

void GachaStagePlayer::StartGacha(std::string gachaEffect, std::vector<RarityType> rarities, std::function<void()> onStart,
                                  EndAction onEnd, engine::Ref<engine::Transform> root, bool isPickup,
                                  engine::Ref<WindowPage> parentPage, float wait) {
  CanvasManager::RunHosted(IRoad(std::move(gachaEffect), std::move(rarities), std::move(onStart), std::move(onEnd),
                                 std::move(root), isPickup, std::move(parentPage), wait));
}

// Parameters are taken by value because the routine suspends: references to the caller's objects
// could dangle by the time it resumes.
engine::Routine GachaStagePlayer::IRoad(std::string gachaEffect, std::vector<RarityType> rarities,
                                        std::function<void()> onStart, EndAction onEnd, engine::Ref<engine::Transform> root,
                                        bool isPickup, engine::Ref<WindowPage> parentPage, float wait) {
  // Runs before the wait and before any loading, so it is called even when the stage turns out not
  // to load.
  if (onStart) onStart();
  if (wait > 0.f) co_yield engine::WaitForSeconds{wait};
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  const std::string path = engine::text::Format(StagePathFormat, gachaEffect);
  // Without its stage the draw still ends, as a skipped stage does, so the results are shown.
  if (loader == nullptr) {
    engine::Debug::LogError("GachaStagePlayer: no resource loader for " + path);
    if (onEnd) onEnd(true);
    co_return;
  }
  // The result and the flag are shared with the callback, so a callback that arrives after the
  // routine has ended still writes to live memory.
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([loaded, done](std::shared_ptr<engine::Template> t) {
        *loaded = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
  // The wait above also ends when the load stops without calling back, so an empty template covers
  // both kinds of failure.
  if (*loaded == nullptr) {
    engine::Debug::LogError("GachaStagePlayer: the stage " + path + " does not load");
    if (onEnd) onEnd(true);
    co_return;
  }
  engine::Ref<engine::GameObject> obj = (*loaded)->Instantiate(root.get());
  engine::Ref<GachaStagePlayer> stage = obj != nullptr ? obj->GetComponent<GachaStagePlayer>() : nullptr;
  if (stage == nullptr) {
    engine::Debug::LogError("GachaStagePlayer: the stage " + path + " has no GachaStagePlayer");
    // The instance is already in the scene under root and has no player to remove it, so it is
    // destroyed here.
    if (obj != nullptr) engine::Destroy(obj.get());
    if (onEnd) onEnd(true);
    co_return;
  }
  // Passing true for endDelete makes the stage destroy its own object once the end action has run.
  stage->Play(rarities, true, std::move(onEnd), isPickup, "");
  if (parentPage != nullptr) {
    // The captured ref compares equal to null once the stage has destroyed itself, so a later back
    // press skips nothing and still returns true.
    parentPage->SetBackAction([stage] {
      if (stage != nullptr) stage->Skip();
      return true;
    });
  }
}

// Collected once, before Play adds the rarity effects. Collected later, the effects' skeletons
// could be given the stage animation and be counted among the ends to wait for.
void GachaStagePlayer::Awake() { CollectSkeletons(transform(), m_StageObjects); }

// Can be called again on the same stage: the effects and the count of the earlier play are
// cleared, and its end action is replaced without being called.
void GachaStagePlayer::Play(const std::vector<RarityType>& charaList, bool endDelete, EndAction onEnd, bool isPickup,
                            const std::string& force) {
  OnEndAction = std::move(onEnd);
  m_IsDisableDestroy = !endDelete;
  m_ObjectEndCount = 0;
  // Raised before PlayMotion, which captures the new value in its completion handlers.
  ++m_playSerial;
  if (m_DrawCharaRootNode != nullptr) {
    // Goes from the last child down, so the remaining indices stay valid even if a child leaves
    // the list at once.
    for (int i = m_DrawCharaRootNode->childCount() - 1; i >= 0; --i) {
      engine::Destroy(m_DrawCharaRootNode->GetChild(i)->gameObject());
    }
  }
  m_DrawGetCharaList.clear();
  m_RarityList = charaList;
  const bool oneSsr = CountOf(charaList, RarityType::SSR) == 1;
  // The random roll is made only with exactly one SSR; in other cases the 0 is ignored. A
  // non-empty force replaces the choice altogether.
  m_PlayAnimationName = force.empty() ? ChooseAnimationName(charaList, oneSsr ? engine::Random::Range(0, 100) : 0) : force;

  for (std::size_t i = 0; i < charaList.size(); ++i) {
    const RarityType rarity = charaList[i];
    engine::Ref<engine::GameObject> prefab = rarity == RarityType::SSR  ? m_RainbowPrefab
                                             : rarity == RarityType::SR ? m_GoldPrefab
                                                                        : m_NormalPrefab;
    engine::Ref<engine::GameObject> effect =
        prefab != nullptr ? engine::Instantiate(prefab, m_DrawCharaRootNode.get()) : nullptr;
    if (effect != nullptr) {
      effect->SetActive(true);
      // There are ten sorting orders; an effect from the eleventh on keeps the order of its
      // prefab.
      if (i < std::size(kSortingOrders)) {
        if (auto renderer = effect->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(kSortingOrders[i]);
      }
    }
    // An entry is added even when the effect, node or bone is absent, so index i here matches
    // charaList[i]. SetBoneWorldPosition passes over incomplete entries.
    RarityChara rc;
    rc.Object = effect != nullptr ? engine::Ref<engine::Transform>(effect->transform()) : nullptr;
    if (i < m_CharaNodeList.size() && m_CharaNodeList[i] != nullptr) {
      rc.Animation = m_CharaNodeList[i]->gameObject()->GetComponent<engine::SkeletonAnimation>();
      if (rc.Animation != nullptr && rc.Animation->skeleton() != nullptr &&
          rc.Animation->skeleton()->FindBone(m_TrackBoneName) != nullptr) {
        rc.BoneName = m_TrackBoneName;
      }
    }
    m_DrawGetCharaList.push_back(rc);
  }
  PlayMotion(m_PlayAnimationName, false);

  // Set after PlayMotion, so the first pose applied there does not replace the weapon. Only the
  // first skeleton object named Ch01 receives it.
  const std::string weapon = GetWeaponAttachmentName(charaList, isPickup);
  for (const auto& s : m_StageObjects) {
    if (s != nullptr && s->gameObject()->name() == "Ch01") {
      if (s->skeleton() != nullptr) s->skeleton()->SetAttachment("Weapon", weapon);
      break;
    }
  }
}

void GachaStagePlayer::PlayMotion(const std::string& name, bool loop) {
  engine::Ref<GachaStagePlayer> self(this);
  const int serial = m_playSerial;
  for (const auto& s : m_StageObjects) {
    if (s == nullptr || s->state() == nullptr) continue;
    auto entry = s->state()->SetAnimation(0, name, loop);
    if (entry == nullptr) continue;
    // A step of zero time applies the first pose now, so bones read before the next regular update
    // already belong to the new animation.
    s->Update(0.f);
    entry->Complete.Add([self, serial](engine::TrackEntry&) {
      // A completion counts only while the stage exists and the serial is the one of its own play.
      if (self != nullptr && self->m_playSerial == serial) ++self->m_ObjectEndCount;
    });
  }
}

// The effects follow in the late step, after the frame's updates. The count must also be non-zero:
// on a stage without skeletons 0 >= 0 would end the play in its first frame, so such a stage ends
// only through Skip or CallEndAction.
void GachaStagePlayer::LateUpdate() {
  for (auto& rc : m_DrawGetCharaList) SetBoneWorldPosition(rc);
  if (m_ObjectEndCount != 0 && m_ObjectEndCount >= static_cast<int>(m_StageObjects.size())) CallEndAction(false);
}

void GachaStagePlayer::SetBoneWorldPosition(RarityChara& rc) {
  if (rc.Object == nullptr || rc.Animation == nullptr || rc.BoneName.empty()) return;
  auto effectAnimation = rc.Object->gameObject()->GetComponent<engine::SkeletonAnimation>();
  if (effectAnimation != nullptr && effectAnimation->state() != nullptr) {
    // During "jump" the effect is left where it is, so the animation does not fight the tracking.
    auto current = effectAnimation->state()->GetCurrent(0);
    if (current != nullptr && current->animation() != nullptr && current->animation()->name == "jump") return;
  }
  const auto nodeBone = rc.Animation->GetBoneWorldPosition(rc.BoneName);
  if (!nodeBone) return;
  rc.Object->SetPosition(*nodeBone);
  if (effectAnimation != nullptr) {
    // Measured after the move above, so the difference is the offset of the effect's bone from its
    // origin. With the node's bone at x 5 and the effect's at 5.5, the origin moves from 5 to 4.5
    // and the bone lands on 5.
    if (const auto own = effectAnimation->GetBoneWorldPosition(m_TrackBoneName)) {
      // Lands the effect's own tracked bone on the node's.
      const engine::Vector3 diff{own->x - nodeBone->x, own->y - nodeBone->y, own->z - nodeBone->z};
      const auto p = rc.Object->position();
      rc.Object->SetPosition({p.x - diff.x, p.y - diff.y, p.z - diff.z});
    }
  }
  // The position was set afresh above, so the offset does not build up from frame to frame.
  if (rc.Zoffset != 0.f) {
    auto local = rc.Object->localPosition();
    rc.Object->SetLocalPosition({local.x, local.y, local.z - rc.Zoffset});
  }
}

// The action is taken out and cleared before it runs, so a second call, even one made from inside
// the action, finds nothing to report. The stage is destroyed after the action, which can
// therefore still use it.
void GachaStagePlayer::CallEndAction(bool skip) {
  EndAction action = std::move(OnEndAction);
  OnEndAction = nullptr;
  m_ObjectEndCount = 0;
  ++m_playSerial;  // ends of this play that come later are not counted
  if (action) action(skip);
  if (!m_IsDisableDestroy && gameObject() != nullptr) engine::Destroy(gameObject());
}

void GachaStagePlayer::OnDestroy() {
  // The effects hang under m_DrawCharaRootNode, so destroying them by name of entry also covers a
  // root node outside this object.
  for (auto& rc : m_DrawGetCharaList) {
    if (rc.Object != nullptr) engine::Destroy(rc.Object->gameObject());
  }
  m_DrawGetCharaList.clear();
}
