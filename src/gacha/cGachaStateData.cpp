/*
 * Looks up the drawn gacha's stage name and music by gachaId on each call; an unknown id gets the
 * normal stage and a default-built gacha's music.
 */
#include "gacha/cGachaStateData.h"

#include "masterdata/gacha/GachaDataBase.h"

std::string cGachaStateData::GetGachaPrefabPath() const {
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  return gacha != nullptr ? gacha->gacha_effect : std::string(cGachaEnclosureData::GACHA_EFFECT_NORMAL);
}

int cGachaStateData::GetGachaBgm() const {
  const cGachaEnclosureData* gacha = GachaDataBase::Instance()->GetEnclosure(gachaId);
  return gacha != nullptr ? gacha->GetBgm() : cGachaEnclosureData().GetBgm();
}
