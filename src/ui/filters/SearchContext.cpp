/*
 * Runs a list's filter and sort and builds the contexts that hold their state. The engine asks the
 * context for its two options, drops the entries that fail the filter's predicate, then orders the
 * rest with the sort's function, working in positions rather than entries. A context passes load
 * and save calls on to its options, either of which may be absent. The factory's makers choose an
 * id, which names the context and its saved state, and an asset, which gives the toggles and sort
 * keys.
 */
#include "ui/filters/SearchContext.h"

#include <stdexcept>

#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/DefaultFilterOption.h"
#include "ui/filters/DefaultSortOption.h"

namespace Filter {

std::vector<std::size_t> SearchEngine::SearchOrder(const std::vector<const ISortData*>& source,
                                                   const ISearchContext& context) const {
  const auto& filterOption = context.FilterOption();
  const auto& sortOption = context.SortOption();
  const FilterFunc filter = filterOption != nullptr ? filterOption->BuildFilterFunc(&context) : FilterFunc{};
  // kept and passed grow in step: kept[i] is the source position of passed[i]. With source {A,
  // null, B, C} and a filter that rejects A, kept is {2, 3} and passed is {B, C}.
  std::vector<std::size_t> kept;
  std::vector<const ISortData*> passed;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // The predicate takes a reference, so a null entry has to go before it is dereferenced.
    if (source[i] == nullptr) continue;
    // An empty FilterFunc tests false, so without a filter option each non-null entry passes;
    // calling an empty one would throw std::bad_function_call.
    if (filter && !filter(*source[i])) continue;
    kept.push_back(i);
    passed.push_back(source[i]);
  }
  if (sortOption == nullptr) return kept;
  std::vector<std::size_t> out;
  out.reserve(kept.size());
  // The sort's positions count within passed, so each goes through kept to become a source
  // position. In the example above, a sort that answers {1, 0} gives out {3, 2}, which is C before
  // B.
  for (std::size_t i : sortOption->BuildSortFunc (&context)(passed)) out.push_back(kept[i]);
  return out;
}

SearchContext::SearchContext(const char* id, std::shared_ptr<ISearchEngine> searchEngine,
                             std::shared_ptr<IFilterOption> filterOption, std::shared_ptr<ISortOption> sortOption)
    : m_searchEngine(std::move(searchEngine)), m_filterOption(std::move(filterOption)), m_sortOption(std::move(sortOption)) {
  // Checked before the assignment, because assigning a null char pointer to a std::string is
  // undefined.
  if (id == nullptr) throw std::invalid_argument("SearchContext's ID must not be null.");
  m_id = id;
  // Qualified because inside this class the plain name SearchEngine means the accessor method, not
  // the engine type.
  if (m_searchEngine == nullptr) m_searchEngine = std::make_shared<Filter::SearchEngine>();
}

// Call this before LoadOptionState: the saved state is applied to the items that loading brings
// in.
void SearchContext::LoadOptions() {
  if (m_filterOption != nullptr) m_filterOption->Load();
  if (m_sortOption != nullptr) m_sortOption->Load();
}

void SearchContext::LoadOptionState() {
  if (m_filterOption != nullptr) m_filterOption->LoadState();
  if (m_sortOption != nullptr) m_sortOption->LoadState();
}

void SearchContext::SaveOptionState() {
  if (m_filterOption != nullptr) m_filterOption->SaveState();
  if (m_sortOption != nullptr) m_sortOption->SaveState();
}

// Criteria left out are not tested: with enabled true and sort type Rarity, an enabled Rarity item
// matches whatever its priority. Where two items share a sort type, the earlier one in Items()
// wins.
std::shared_ptr<ISortItem> SortOptionExtension::First(const ISortOption* option, std::optional<bool> enabled,
                                                      std::optional<eSortType> sortType, std::optional<int> priority) {
  if (option == nullptr) return nullptr;
  for (const auto& item : option->Items()) {
    if (enabled && item->Enabled() != *enabled) continue;
    if (sortType && item->SortType() != *sortType) continue;
    if (priority && item->Priority() != *priority) continue;
    return item;
  }
  return nullptr;
}

std::string SortCategoryExtension::GetMessage(eSortCategory category) {
  switch (category) {
    case eSortCategory::BasicInfo: return cMessageExpand::GetMessage(eMessage::SORT_BASIC_INFO_TITLE).message();
    case eSortCategory::Ability: return cMessageExpand::GetMessage(eMessage::SORT_ABILITY_TITLE).message();
    case eSortCategory::Other: return cMessageExpand::GetMessage(eMessage::SORT_OTHER_TITLE).message();
    default: return {};
  }
}

namespace {

// One asset holds both the filter and the sort data, so its path goes in twice; the id serves as
// name, filter save key and sort save key.
std::shared_ptr<SearchContext> Plain(const char* id, const char* asset) {
  return SearchContextFactory::CreateSearchContext(id, asset, asset, id, id);
}

// Built here rather than through CreateSearchContext because that one makes a plain SearchContext,
// which has no SelectedUnit.
std::shared_ptr<SubSkillSearchContext> SubSkill(const std::string& id, const char* asset,
                                                std::shared_ptr<cIconKeysDataUnit> selectedUnit) {
  return std::make_shared<SubSkillSearchContext>(id.c_str(), std::make_shared<SearchEngine>(),
                                                 std::make_shared<DefaultFilterOption>(asset, id),
                                                 std::make_shared<DefaultSortOption>(asset, id), std::move(selectedUnit));
}

}  // namespace

std::shared_ptr<SearchContext> SearchContextFactory::CreateSearchContext(const std::string& id,
                                                                         const std::string& filterOptionPath,
                                                                         const std::string& sortOptionPath,
                                                                         const std::string& filterOptionSaveKey,
                                                                         const std::string& sortOptionSaveKey) {
  return std::make_shared<SearchContext>(id.c_str(), std::make_shared<SearchEngine>(),
                                         std::make_shared<DefaultFilterOption>(filterOptionPath, filterOptionSaveKey),
                                         std::make_shared<DefaultSortOption>(sortOptionPath, sortOptionSaveKey));
}

std::shared_ptr<SearchContext> SearchContextFactory::CreateUnitSearchContext() {
  return Plain("Unit", "Data/Filter/SearchData_Player_Unit");
}
// Shares its asset with the Unit and DeckUnit contexts, but the separate id keeps its saved
// toggles and sort keys apart from theirs.
std::shared_ptr<SearchContext> SearchContextFactory::CreatePlayerUnitSearchContext() {
  return Plain("PlayerUnit", "Data/Filter/SearchData_Player_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreatePlayerBomSearchContext() {
  return Plain("PlayerBom", "Data/Filter/SearchData_Player_Bom");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreatePictureUnitSearchContext() {
  return Plain("PictureUnit", "Data/Filter/SearchData_Picture_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateDeckUnitSearchContext() {
  return Plain("DeckUnit", "Data/Filter/SearchData_Player_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateNotMainGameDeckUnitSearchContext() {
  return Plain("NotMainGameDeckUnit", "Data/Filter/SearchData_NotMainGame_DeckUnit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateDeckBomSearchContext() {
  return Plain("DeckBom", "Data/Filter/SearchData_Player_Bom");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateLendUnitSearchContext() {
  return Plain("LendUnit", "Data/Filter/SearchData_Rental_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateRentalUnitSearchContext() {
  return Plain("RentalUnit", "Data/Filter/SearchData_Rental_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateStandUnitSearchContext() {
  return Plain("StandUnit", "Data/Filter/SearchData_Picture_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreatePresentSearchContext() {
  return Plain("Present", "Data/Filter/SearchData_Present");
}
// The id is also the save key, so two callers that pass the same id share one saved state.
std::shared_ptr<SubSkillSearchContext> SearchContextFactory::CreateSubSkillSearchContext(
    const std::string& id, std::shared_ptr<cIconKeysDataUnit> selectedUnit) {
  return SubSkill(id, "Data/Filter/SearchData_SubSkill", std::move(selectedUnit));
}
// No unit is selected here, so code that reads SelectedUnit must expect null.
std::shared_ptr<SubSkillSearchContext> SearchContextFactory::CreateSubSkillSaleSearchContext() {
  return SubSkill("SubSkillSale", "Data/Filter/SearchData_SubSkill_Sale", nullptr);
}
std::shared_ptr<SubSkillSearchContext> SearchContextFactory::CreateAttachSubSkillSearchContext(
    const std::string& id, std::shared_ptr<cIconKeysDataUnit> selectedUnit) {
  return SubSkill(id, "Data/Filter/SearchData_Attach_SubSkill", std::move(selectedUnit));
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateMyPageUnitSearchContext() {
  return Plain("MyPageUnit", "Data/Filter/SearchData_My_Page_Unit");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreateUniqueWeaponSearchContext() {
  return Plain("UniqueWeapon", "Data/Filter/SearchData_Unique_Weapon");
}
std::shared_ptr<SearchContext> SearchContextFactory::CreatePopularVoteSearchContext() {
  return Plain("PopularVote", "Data/Filter/SearchData_Popular_Vote");
}

}  // namespace Filter
