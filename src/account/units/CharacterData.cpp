/*
 * Turns a master row, of a unit card or an enemy, into character data: stats, tribes and color are
 * taken from the row at construction, while abilities are built on request. Ability rows come from
 * AbilityDataBase, and TalentMaker, found through ServiceLocator, makes objects, names and texts
 * of them. Without a TalentMaker the ability lists and tribe ability texts come back empty. Tribe
 * abilities are the only ones kept after being made.
 */
#include "account/units/CharacterData.h"

#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "account/units/talents/TalentMaker.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/unit/cUnitCard.h"

template <class T>
CharacterData<T>::CharacterData(std::shared_ptr<const T> baseData) : m_baseData(std::move(baseData)) {
  // A missing row is replaced by a default one, so the other methods can read m_baseData without a
  // null check. This has to precede the stats, tribe and color steps, which all read it.
  if (m_baseData == nullptr) {
    engine::Debug::LogError("character data made without its master row");
    m_baseData = std::make_shared<const T>();
  }
  m_stats = UnitStatValues::FromRow(*m_baseData);
  const auto& factory = *GameDataFactory::Instance();
  // An unknown tribe leaves its optional empty, which later reads as an empty name and no tribe
  // ability.
  if (const cTribeData* main = factory.GetTribeData(m_baseData->mainTribe)) m_mainTribeData = *main;
  if (const cTribeData* sub = factory.GetTribeData(m_baseData->subTribe)) m_subTribeData = *sub;
  SetupColor();
}

template <class T>
const AttributeData* CharacterData<T>::Attribute() const {
  return GameDataFactory::Instance()->GetAttributeData(m_baseData->element);
}

template <class T>
std::string CharacterData<T>::TribeName() const {
  return JoinTribeTexts(m_mainTribeData ? m_mainTribeData->tribe : std::string(),
                        m_subTribeData ? m_subTribeData->tribe : std::string());
}

template <class T>
std::string CharacterData<T>::TribeAbilityName() {
  LoadTribeAbility();
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return {};
  return JoinTribeTexts(m_mainTribeAbility ? maker->Name(*m_mainTribeAbility) : std::string(),
                        m_subTribeAbility ? maker->Name(*m_subTribeAbility) : std::string());
}

template <class T>
std::string CharacterData<T>::TribeAbilityDesc() {
  LoadTribeAbility();
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return {};
  return JoinTribeTexts(m_mainTribeAbility ? maker->Text(*m_mainTribeAbility, this) : std::string(),
                        m_subTribeAbility ? maker->Text(*m_subTribeAbility, this) : std::string());
}

template <class T>
std::vector<AbilityDataEntry> CharacterData<T>::GetAbilityDataList() const {
  std::vector<AbilityDataEntry> out;
  const auto& ids = m_baseData->ability;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Ids without a row are skipped, but the entry keeps its position in the master row: if the
    // second of three ids has none, the indexes are 0 and 2.
    const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, ids[i]);
    if (row != nullptr) out.push_back({*row, eAbilitySlotType::BasePassive, static_cast<int>(i)});
  }
  return out;
}

// The ability objects are made anew on each call; their statistics are requested by slot type and
// master row position, so a skipped id does not shift the others.
template <class T>
std::vector<std::shared_ptr<Ability>> CharacterData<T>::GetAbilityList() const {
  std::vector<std::shared_ptr<Ability>> out;
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return out;
  for (const auto& entry : GetAbilityDataList()) {
    auto ability = maker->MakeAbility(entry.data, this);
    maker->SetStatistics(*ability, Statistics()->GetOrCreateAbilityStatistics(entry.slotType, entry.index, 0));
    out.push_back(std::move(ability));
  }
  return out;
}

// Looks at the first position only: if that id has no row the answer is none, even when a later id
// has one.
template <class T>
std::optional<cAbilityData> CharacterData<T>::GetFirstAbilityData() const {
  if (m_baseData->ability.empty()) return std::nullopt;
  const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, m_baseData->ability[0]);
  if (row == nullptr) return std::nullopt;
  return *row;
}

// Unlike GetAbilityList, this attaches no statistics to the abilities.
template <class T>
std::vector<std::shared_ptr<Ability>> CharacterData<T>::EnumuratePossessionAbility() const {
  std::vector<std::shared_ptr<Ability>> out;
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return out;
  for (const auto& row : AbilityDataBase::Instance()->EnumeratePossessionAbilityDataByCardId(Id()))
    out.push_back(maker->MakeAbility(row, this));
  return out;
}

template <class T>
void CharacterData<T>::SetupColor() {
  m_color = TintOfColorSetting(m_baseData->colorSetting);
}

template <class T>
void CharacterData<T>::LoadTribeAbility() {
  LoadTribeAbilityOf(m_mainTribeData, m_mainTribeAbility);
  LoadTribeAbilityOf(m_subTribeData, m_subTribeAbility);
}

template <class T>
void CharacterData<T>::LoadTribeAbilityOf(const std::optional<cTribeData>& tribe, std::shared_ptr<Ability>& ability) {
  // An ability already made is kept, so repeated calls are cheap. When the row or the TalentMaker
  // is absent the pointer stays null and the next call tries again.
  if (!tribe || tribe->ability <= 0 || ability != nullptr) return;
  const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, tribe->ability);
  if (row == nullptr) return;
  if (const auto maker = ServiceLocator::Find<TalentMaker>()) ability = maker->MakeAbility(*row, this);
}

// The member templates are defined in this source file, so a further row type needs its own
// instantiation here to link.
template class CharacterData<cUnitCard>;
template class CharacterData<cEnemyData>;
