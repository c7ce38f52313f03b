/*
 * Fills and drives the rows of sub-skill lists. Setup copies the sub-skill into the row, works out
 * the free count for the given deck, writes the labels and keeps the decide action; the button,
 * sorting and detail methods then work from that stored state. The combining row extends Setup and
 * adds a second form for a material slot defined by rarity. Label and image references are checked
 * before use, so a template may leave parts out. A row without a sub-skill sorts as zero and
 * ignores its buttons.
 */
#include "ui/widgets/abilities/AttachAbilityContent.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/sound/cSePlayerButton.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/data/cIconKeysDataAttachable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/UiNeighbourServices.h"

namespace {

constexpr int kNpcDetailOrder = 1400;

// Key is an id or an id name, and the table's index operator is chosen to match. Without the
// factory or its table the path is empty, which LoadBackImage takes as "leave the image alone".
template <class Key>
std::string BackPath(const Key& rarity) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->GearRarityTable == nullptr) return {};
  return (*factory->GearRarityTable)[rarity].GetSubSkillBackPath();
}

}  // namespace

std::string AttachAbilityContent::BackPathOf(int gearRarityId) { return BackPath(gearRarityId); }
std::string AttachAbilityContent::BackPathOf(const std::string& gearRarityName) { return BackPath(gearRarityName); }

// The -1 hides the acquirable count and the empty string hides the probability. Setup is virtual,
// so a combining row runs its own version here.
void AttachAbilityContent::ShowSubSkill(const cAttachAbilityData* data, int64_t poss, int64_t use) {
  gameObject()->SetActive(data != nullptr);
  if (data != nullptr) Setup(*data, poss, use, nullptr, BackPathOf(data->rarity), -1, "", nullptr);
}

// A new reference member has to be added to this list too, or it is not passed through the map
// when a row is cloned.
void AttachAbilityContent::OnCloned(const engine::CloneMap& map) {
  m_title = map(m_title);
  m_name = map(m_name);
  m_poss = map(m_poss);
  m_now = map(m_now);
  m_backimage = map(m_backimage);
  m_acquirableCountImage = map(m_acquirableCountImage);
  m_acquirableCountText = map(m_acquirableCountText);
  m_probabilityText = map(m_probabilityText);
  m_effectiveComponent = map(m_effectiveComponent);
  m_npcDetailButton = map(m_npcDetailButton);
}

// Counts are read afresh from AbilityDataBase and shifted by the deck difference stored in Setup.
// For example, a row set up with 5 in stock and 3 free stores -2; if the stock is 6 when sorting,
// RemainCount gives 4. Names sort by kana, not by the displayed name.
SortKey AttachAbilityContent::GetComparison(eSortType sortType, const ISearchContext* searchContext) const {
  if (!m_data) return SortKey{std::int64_t{0}};
  auto abilities = AbilityDataBase::Instance();
  const int64_t poss = abilities != nullptr ? abilities->GetPossessCount(m_data->id) : 0;
  const int64_t use = abilities != nullptr ? abilities->GetUseCount(m_data->id) : 0;
  switch (sortType) {
    case eSortType::Rarity: return SortKey{std::int64_t{m_data->rarity}};
    case eSortType::Name: return SortKey{m_data->kana};
    case eSortType::PossCount: return SortKey{poss + use + m_possDiffOfDeck};
    case eSortType::Remaining: return SortKey{poss + m_possDiffOfDeck > 0};
    case eSortType::RemainCount: return SortKey{poss + m_possDiffOfDeck};
    case eSortType::Availability: return SortKey{std::int64_t{Availability(searchContext)}};
    default: return SortKey{std::int64_t{0}};
  }
}

// With a unit selected, a restricted sub-skill the unit can attach ranks 2, an unrestricted one 1,
// and a restricted one it cannot attach 0. With no unit selected, restricted ones rank 1 and the
// others 0. A missing row or a context of another kind also gives 0.
int AttachAbilityContent::Availability(const ISearchContext* searchContext) const {
  auto abilities = AbilityDataBase::Instance();
  const cAttachAbilityData* row = abilities != nullptr && m_data ? abilities->GetAttachAbilityData(m_data->id) : nullptr;
  const auto* context = dynamic_cast<const Filter::SubSkillSearchContext*>(searchContext);
  if (row == nullptr || context == nullptr) return 0;
  const auto* unit =
      context->SelectedUnit != nullptr ? dynamic_cast<const PlayerData*>(context->SelectedUnit->UnitData.get()) : nullptr;
  if (context->SelectedUnit != nullptr && context->SelectedUnit->UnitData != nullptr) {
    if (!row->HasRestriction()) return 1;
    return unit != nullptr && PlayerGrowthCheck::CanAttachSubSkill(*unit, row) ? 2 : 0;
  }
  return row->HasRestriction() ? 1 : 0;
}

void AttachAbilityContent::Setup(const cAttachAbilityData& data, int64_t poss, int64_t use, DecideAction onDecideAction,
                                 const std::string& backImagePath, int acquirableCount, const std::string& probability,
                                 std::shared_ptr<DeckData> deckData) {
  m_data = data;
  m_totalPoss = poss + use;
  // Has to come before deckData is moved into the member below, because the parameter is empty
  // after that.
  const int64_t remain = AbilityDataBase::GetRemainCount(data.id, poss, deckData.get());
  m_possDiffOfDeck = remain - poss;
  if (m_title) m_title->SetText(data.name);
  if (m_name) m_name->SetText(data.text);
  SetPossNum(m_totalPoss);
  SetNowNum(remain);
  m_onDecideAction = std::move(onDecideAction);
  m_deckData = std::move(deckData);
  m_remainNum = remain;
  LoadBackImage(backImagePath);
  // A negative count means "not shown"; zero is a real count and appears as 0.
  const bool showAcquirable = acquirableCount >= 0;
  if (m_acquirableCountImage) m_acquirableCountImage->SetActive(showAcquirable);
  if (m_acquirableCountText) {
    m_acquirableCountText->gameObject()->SetActive(showAcquirable);
    if (showAcquirable) m_acquirableCountText->SetText(std::to_string(acquirableCount));
  }
  if (m_probabilityText) {
    m_probabilityText->gameObject()->SetActive(!probability.empty());
    if (!probability.empty()) m_probabilityText->SetText(probability);
  }
  InitEffective();
  ActiveNpcDetailButton(false);
}

// Setup runs again whenever a row is reused, so the component is set up only if it is not
// initialized yet.
void AttachAbilityContent::InitEffective() {
  if (m_effectiveComponent && !m_effectiveComponent->IsInitialize()) m_effectiveComponent->Setup();
}

void AttachAbilityContent::LoadBackImage(const std::string& backImagePath) {
  if (m_backimage && !backImagePath.empty()) cImageUtl::LoadStockOfImageSprite(m_backimage, backImagePath, nullptr, false);
}

void AttachAbilityContent::Show(engine::Text* label, int64_t num) {
  if (label != nullptr) label->SetText(engine::text::Format("{0}", num));
}

// Hands on the free count, not the total. A row filled by ShowSubSkill has no action, so pressing
// its button does nothing.
void AttachAbilityContent::OnDecideButton() {
  if (m_onDecideAction && m_data) m_onDecideAction(*m_data, m_remainNum);
}

void AttachAbilityContent::SetPossNum(int64_t num) { Show(m_poss.get(), num); }
void AttachAbilityContent::SetNowNum(int64_t num) { Show(m_now.get(), num); }

void AttachAbilityContent::SetGrayout(bool isGrayout) {
  if (m_effectiveComponent) m_effectiveComponent->SetEffective(!isGrayout);
}

void AttachAbilityContent::SetPlaySe(bool playSe) {
  if (auto se = gameObject()->GetComponentInChildren<cSePlayerButton>(true)) se->SetPlaySe(playSe);
}

void AttachAbilityContent::ActiveNpcDetailButton(bool active) {
  if (m_npcDetailButton) m_npcDetailButton->SetActive(active);
}

void AttachAbilityContent::UpdateTextMaterial() {
  // Setting a label's own text again redraws it with the row's current look.
  for (engine::Text* label : {m_title.get(), m_name.get(), m_poss.get(), m_now.get(), m_acquirableCountText.get()}) {
    // A copy is passed, so the argument cannot refer to the very text that SetText replaces.
    if (label != nullptr) label->SetText(std::string(label->text()));
  }
}

// Looks the row up in the table by id instead of using the stored copy, so the key below points at
// the table's own entry.
void AttachAbilityContent::OpenNpcDetail() {
  auto abilities = AbilityDataBase::Instance();
  const cAttachAbilityData* row = abilities != nullptr && m_data ? abilities->GetAttachAbilityData(m_data->id) : nullptr;
  if (row == nullptr || !row->CanStatusView()) return;
  if (row->GetTokenData() == nullptr) return;
  // The key only lends the row for the call; the table keeps it.
  const cIconKeysDataAttachable key(
      eIconType::Attachable, std::shared_ptr<const cAttachAbilityData>(std::shared_ptr<const cAttachAbilityData>(), row));
  // The key's pointer has an empty owner: it counts no references and deletes nothing, so an
  // opener that keeps the key relies on the table keeping the row.
  if (auto& open = UiNeighbourServices::OpenNpcDetail()) open(key, kNpcDetailOrder);
}

void AttachAbilityCombineContent::OnCloned(const engine::CloneMap& map) {
  AttachAbilityContent::OnCloned(map);
  m_canSetImage = map(m_canSetImage);
  m_materialText = map(m_materialText);
  m_materialPossObj = map(m_materialPossObj);
}

// Shows the material count object again, because SetupRaritySpecifyMaterial hides it and the same
// row can be used in either form.
void AttachAbilityCombineContent::Setup(const cAttachAbilityData& data, int64_t poss, int64_t use,
                                        DecideAction onDecideAction, const std::string& backImagePath, int acquirableCount,
                                        const std::string& probability, std::shared_ptr<DeckData> deckData) {
  InitEffective();
  AttachAbilityContent::Setup(data, poss, use, std::move(onDecideAction), backImagePath, acquirableCount, probability,
                              std::move(deckData));
  if (m_materialPossObj) m_materialPossObj->SetActive(true);
}

void AttachAbilityCombineContent::SetupRaritySpecifyMaterial(const cAttachAbilityData* data, int64_t poss, int64_t use,
                                                             DecideAction onDecideAction, const std::string& backImagePath,
                                                             std::shared_ptr<DeckData> deckData) {
  InitEffective();
  if (m_materialPossObj) m_materialPossObj->SetActive(false);
  if (data != nullptr) m_data = *data;
  // With no sub-skill chosen there is nothing to look up, so the free count is 0.
  const int64_t remain = data != nullptr ? AbilityDataBase::GetRemainCount(data->id, poss, deckData.get()) : 0;
  if (m_title) m_title->SetText(cMessageExpand::GetMessage(eMessage::SUB_SKILL_COMBINE_SPECIFY_MATERIAL_TITLE).message());
  if (m_name) m_name->SetText("");
  m_totalPoss = poss + use;
  SetPossNum(m_totalPoss);
  SetNowNum(remain);
  m_onDecideAction = std::move(onDecideAction);
  m_deckData = std::move(deckData);
  m_remainNum = remain;
  // The saved default text doubles as the "already done" mark: the suffix is added on the first
  // call only, so a reused row does not collect it twice.
  if (m_materialText && !m_materialDefaultText) {
    m_materialDefaultText = m_materialText->text();
    m_materialText->SetText(*m_materialDefaultText +
                            cMessageExpand::GetMessage(eMessage::SUB_SKILL_COMBINE_SPECIFY_MATERIAL_SUFFIX).message());
  }
  LoadBackImage(backImagePath);
}

void AttachAbilityCombineContent::ShowCanSetImage(bool show) {
  if (m_canSetImage) m_canSetImage->SetActive(show);
}
