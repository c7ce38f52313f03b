/*
 * Dresses a result icon with motion prefabs chosen by the rarity of its unit. DoSetup clears the
 * earlier motions, then loads three prefabs asynchronously and attaches each to the icon as it
 * arrives, so m_motions is in order of arrival. A setup counter ties each load to the call that
 * started it.
 */
#include "gacha/result/cGachaResultIcon.h"

#include "account/units/CharacterDataBase.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "gacha/cGachaPrefabDataExpand.h"
#include "ui/icons/views/UnitIcon.h"

void cGachaResultIcon::DoSetup() {
  for (auto& motion : m_motions) {
    if (motion != nullptr) engine::Destroy(motion.get());
  }
  m_motions.clear();
  // Raised before the early returns, so even a setup that finds no icon cancels the loads still
  // under way.
  const int setup = ++m_setupCount;

  engine::Ref<SummonIcon> view = GetIcon();
  if (view == nullptr) return;
  auto* unitIcon = dynamic_cast<UnitIcon*>(view.get());
  // An icon without unit data uses the prefabs of rarity R.
  const std::string rarity = unitIcon != nullptr && unitIcon->UnitData() != nullptr
                                 ? unitIcon->UnitData()->RarityData().idName
                                 : CharacterType::GetRarityData(CharacterType::RarityType::R).idName;
  auto loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("cGachaResultIcon: no resource loader for the result motions");
    return;
  }
  engine::Ref<cGachaResultIcon> self(this);
  for (auto kind : {eGachaMotionPrefabData::Result_Icon, eGachaMotionPrefabData::Result_BgParticle,
                    eGachaMotionPrefabData::Result_BgColor}) {
    loader->LoadAssetAsync<engine::Template>(
        cGachaMotionPrefabDataExpand::GetPrefabPath(kind, rarity),
        GeneralResourceLoader::Callback<engine::Template>([self, view, setup](std::shared_ptr<engine::Template> t) {
          // If setup 2 starts while the loads of setup 1 are pending, their callbacks carry 1
          // against a count of 2 and are dropped; otherwise old motions would join the new ones.
          if (self == nullptr || view == nullptr || t == nullptr || self->m_setupCount != setup) return;
          self->m_motions.push_back(t->Instantiate(view->transform()));
        }));
  }
}

void cGachaResultIcon::PlayEvent() {
  if (m_timeline != nullptr) m_timeline->Play();
}

void cGachaResultIcon::OnCloned(const engine::CloneMap& map) {
  cIconBase::OnCloned(map);
  m_timeline = map(m_timeline);
  // Remapped so that the clone's next DoSetup destroys its own motions and not those of its
  // source.
  for (auto& motion : m_motions) motion = map(motion);
}
