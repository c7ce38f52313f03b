/*
 * Puts the unit, gear, skill, item and composition requests into the shared catalogue at program
 * start. The order in which this file and its siblings are initialized is not fixed by the
 * language, so the tests collect what they find in maps and sets and do not depend on the position
 * of a family.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "server/records/game/CompositionRecords.h"
#include "server/records/game/GearRecords.h"
#include "server/records/game/UnitEndpoints.h"

namespace pav::api {
namespace {

// Thirty-one families, the largest group. With the 20, 24, 25, 23 and 26 of the sibling files they
// make the 149 that the tests expect.
const testing::CatalogueRegistration kRegistration{
    PAV_CATALOGUE_FAMILY(AttachSkill),
    PAV_CATALOGUE_FAMILY(AwakeningUnit),
    PAV_CATALOGUE_FAMILY(ConfirmGrowChara),
    PAV_CATALOGUE_FAMILY(ConfirmSealedChara),
    PAV_CATALOGUE_FAMILY(CreateComposition),
    PAV_CATALOGUE_FAMILY(DetachSkill),
    PAV_CATALOGUE_FAMILY(DiscardUnit),
    PAV_CATALOGUE_FAMILY(EnhanceBom),
    PAV_CATALOGUE_FAMILY(EnhanceBomPassiveSkill),
    PAV_CATALOGUE_FAMILY(EnhanceUniqueWeapon),
    PAV_CATALOGUE_FAMILY(EnhanceUnit),
    PAV_CATALOGUE_FAMILY(EnhanceUnitExSkill),
    PAV_CATALOGUE_FAMILY(EquipExSkill),
    PAV_CATALOGUE_FAMILY(EquipGear),
    PAV_CATALOGUE_FAMILY(EquipSkin),
    PAV_CATALOGUE_FAMILY(ExchangeUnitAwakingPt),
    PAV_CATALOGUE_FAMILY(GetBomAll),
    PAV_CATALOGUE_FAMILY(GetComposition),
    PAV_CATALOGUE_FAMILY(GetCompositionListBySection),
    PAV_CATALOGUE_FAMILY(GetItemList),
    PAV_CATALOGUE_FAMILY(GetItemListContinue),
    PAV_CATALOGUE_FAMILY(GetSkinAll),
    PAV_CATALOGUE_FAMILY(GetSubSkillProbabilities),
    PAV_CATALOGUE_FAMILY(GetUnit),
    PAV_CATALOGUE_FAMILY(GetUnitAll),
    PAV_CATALOGUE_FAMILY(ModifySealedChara),
    PAV_CATALOGUE_FAMILY(ProtectUnit),
    PAV_CATALOGUE_FAMILY(SellItem),
    PAV_CATALOGUE_FAMILY(SynthesizeSubskill),
    PAV_CATALOGUE_FAMILY(UpdateComposition),
    PAV_CATALOGUE_FAMILY(UpgradeUnit),
};

}  // namespace
}  // namespace pav::api
