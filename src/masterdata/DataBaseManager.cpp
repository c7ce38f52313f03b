/*
 * Fills the master-data cache by routines that wait for an asset source. The two preloads empty
 * the cache and load a fixed list of names one by one, and the full one goes on to the card
 * folders. On-demand loads go through LoadAsyncAsset, which looks in the same cache first and
 * stores its result there. The manager can be destroyed while a load waits, so the loading
 * routines that go on afterwards hold an engine::Ref and test it before they touch a member. The
 * resource loader can empty the cache through an action registered with it.
 */
#include "masterdata/DataBaseManager.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/cGeneralResourceLoaderSource.h"
#include "masterdata/messages/MessageTableTexts.h"
#include "masterdata/unit/cUnitCard.h"

namespace pav::database {

namespace {

// The property sheet and the messages are in the catalogue as well, so Preload loads them anew
// after its Clear. The loading images are not, so after that Clear they stay out of the cache
// until somebody asks for them.
std::vector<std::string> BeforeTitleNames() {
  return {
      std::string(DataBaseManager::FILE_NAME_PROPERTY_SHEET),
      std::string(DataBaseManager::FILE_NAME_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_GAME_START_LOADING_IMAGE_DATA),
  };
}

// This is the load order of Preload, and so the order in which failed names are reported. A
// constant in the header does nothing by itself: a table is preloaded only when its name stands in
// a list. A name listed twice would be loaded twice, the second result replacing the first.
std::vector<std::string> CatalogueNames() {
  return {
      std::string(DataBaseManager::FILE_NAME_WALLET_TEMPLATE),
      std::string(DataBaseManager::FILE_NAME_ITEM_TEMPLATE),
      std::string(DataBaseManager::FILE_NAME_WALLET_GEAR_RARITY),
      std::string(DataBaseManager::FILE_NAME_WALLET_RARITY),
      std::string(DataBaseManager::FILE_NAME_DESC_HELP),
      std::string(DataBaseManager::FILE_NAME_DESC_FAQ),
      std::string(DataBaseManager::FILE_NAME_EQUIPMENT_FILE),
      std::string(DataBaseManager::FILE_NAME_EQUIPMENT_RANK_PATTERN),
      std::string(DataBaseManager::FILE_NAME_EQUIPMENT_COST_EXP_TABLE),
      std::string(DataBaseManager::FILE_NAME_GACHA_ENCLOSURE_DATA),
      std::string(DataBaseManager::FILE_NAME_GACHA_PRIZE_DATA),
      std::string(DataBaseManager::FILE_NAME_GACHA_EXTRA_PRIZE_DATA),
      std::string(DataBaseManager::FILE_NAME_GACHA_DETAIL_DATA),
      std::string(DataBaseManager::FILE_NAME_ABILITY_DATA),
      std::string(DataBaseManager::FILE_NAME_ABILITY_PRAY_DATA),
      std::string(DataBaseManager::FILE_NAME_ABILITY_EXTRA_DATA),
      std::string(DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA),
      std::string(DataBaseManager::FILE_NAME_ABILITY_RECIPE_DATA),
      std::string(DataBaseManager::FILE_NAME_BATTLE_EVENT),
      std::string(DataBaseManager::FILE_NAME_QUEST_DATA),
      std::string(DataBaseManager::FILE_NAME_QUEST_CHAPTER_DATA),
      std::string(DataBaseManager::FILE_NAME_QUEST_TRAINING_DATA),
      std::string(DataBaseManager::FILE_NAME_QUEST_RELEASE_COND_DATA),
      std::string(DataBaseManager::FILE_NAME_ENDLESS_CHALLENGE_BUFF_DATA),
      std::string(DataBaseManager::FILE_NAME_TRAINING_MENU_DATA),
      std::string(DataBaseManager::FILE_NAME_SUB_SKILL_PRIZE_TABLE),
      std::string(DataBaseManager::FILE_NAME_MISSILE),
      std::string(DataBaseManager::FILE_NAME_DAMAGE_FIELD),
      std::string(DataBaseManager::FILE_NAME_EFFECT),
      std::string(DataBaseManager::FILE_NAME_TRIBE),
      std::string(DataBaseManager::FILE_NAME_SKILL_DATA),
      std::string(DataBaseManager::FILE_NAME_CLASSACTION_DATA),
      std::string(DataBaseManager::FILE_NAME_SKILL_RECIPE_DATA),
      std::string(DataBaseManager::FILE_NAME_SPECIAL_ACTION_DATA),
      std::string(DataBaseManager::FILE_NAME_SPECIAL_MISSILE_DATA),
      std::string(DataBaseManager::FILE_NAME_SPECIAL_ABILITY_DATA),
      std::string(DataBaseManager::FILE_NAME_SPECIAL_ACTION_GROUP_DATA),
      std::string(DataBaseManager::FILE_NAME_SPECIAL_ATTACK_DATA),
      std::string(DataBaseManager::FILE_NAME_SUMMON_POINT_DATA),
      std::string(DataBaseManager::FILE_NAME_ATTRIBUTE_DATA),
      std::string(DataBaseManager::FILE_NAME_PICTURE_BOOK_DATA),
      std::string(DataBaseManager::FILE_NAME_UNIT_OFFSET_DATA),
      std::string(DataBaseManager::FILE_NAME_UNIT_UI_OFFSET_DATA),
      std::string(DataBaseManager::FILE_NAME_MOTION_DATA),
      std::string(DataBaseManager::FILE_NAME_SORT_CONFIG_DATA),
      std::string(DataBaseManager::FILE_NAME_TIPS_DATA),
      std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS),
      std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL),
      std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_ADDITIONAL),
      std::string(DataBaseManager::FILE_NAME_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_HEADER_DATA),
      std::string(DataBaseManager::FILE_NAME_MISSION),
      std::string(DataBaseManager::FILE_NAME_MISSION_CATEGORY_COLLECTIVE),
      std::string(DataBaseManager::FILE_NAME_MISSION_PANEL_FRAME),
      std::string(DataBaseManager::FILE_NAME_MISSION_PANEL_CONTENT),
      std::string(DataBaseManager::FILE_NAME_NEWS),
      std::string(DataBaseManager::FILE_NAME_BANNER),
      std::string(DataBaseManager::FILE_NAME_SHOP),
      std::string(DataBaseManager::FILE_NAME_SHOP_TAB),
      std::string(DataBaseManager::FILE_NAME_PAYMENT_DATA),
      std::string(DataBaseManager::FILE_NAME_STORY_CHAPTER),
      std::string(DataBaseManager::FILE_NAME_STORY_MAIN),
      std::string(DataBaseManager::FILE_NAME_STORY_INTERACT),
      std::string(DataBaseManager::FILE_NAME_STORY_NOVEL),
      std::string(DataBaseManager::FILE_NAME_STORY_DATA_MAIN),
      std::string(DataBaseManager::FILE_NAME_STORY_DATA_EVENT),
      std::string(DataBaseManager::FILE_NAME_STORY_DATA_OTHER),
      std::string(DataBaseManager::FILE_NAME_STORY_DATA_UNIT),
      std::string(DataBaseManager::FILE_NAME_STORY_DATA_GROUP),
      std::string(DataBaseManager::FILE_NAME_PLAYER_EXP_TABLE),
      std::string(DataBaseManager::FILE_NAME_RARITY_TABLE),
      std::string(DataBaseManager::FILE_NAME_CLASS_CHANGE_COST_TABLE),
      std::string(DataBaseManager::FILE_NAME_UNIT_EMOTE),
      std::string(DataBaseManager::FILE_NAME_UNIT_EXP_TABLE),
      std::string(DataBaseManager::FILE_NAME_UNIT_EXP_SKILL_TABLE),
      std::string(DataBaseManager::FILE_NAME_UNIT_EXP_COST_TABLE),
      std::string(DataBaseManager::FILE_NAME_TRAITTAG_TABLE),
      std::string(DataBaseManager::FILE_NAME_UNIT_LV_BUFF_TABLE),
      std::string(DataBaseManager::FILE_NAME_NPC_STATUS_VIEW_TABLE),
      std::string(DataBaseManager::FILE_NAME_JOB_DATA_TABLE),
      std::string(DataBaseManager::FILE_NAME_ENEMY_SUMMON_DATA_TABLE),
      std::string(DataBaseManager::FILE_NAME_ENEMY_UI_OFFSET_DATA),
      std::string(DataBaseManager::FILE_NAME_TOKEN_DATA_TABLE),
      std::string(DataBaseManager::FILE_NAME_BOM_DATA_TABLE),
      std::string(DataBaseManager::FILE_NAME_PROPERTY_SHEET),
      std::string(DataBaseManager::FILE_NAME_UNIT_RANK_INFO),
      std::string(DataBaseManager::FILE_NAME_BATTLE_MEMBER_DATA),
      std::string(DataBaseManager::FILE_NAME_BATTLE_NPC_DATA),
      std::string(DataBaseManager::FILE_NAME_WEATHER_DATA),
      std::string(DataBaseManager::FILE_NAME_COMPOSITION_TEMPLATE),
      std::string(DataBaseManager::FILE_NAME_SOUND_VOICE_DATA),
      std::string(DataBaseManager::FILE_NAME_SOUND_BGM_DATA),
      std::string(DataBaseManager::FILE_NAME_HELP_WINDOW_DATA),
      std::string(DataBaseManager::FILE_NAME_EVENT_LIST_DATA),
      std::string(DataBaseManager::FILE_NAME_SUB_STORY_DATA),
      std::string(DataBaseManager::FILE_NAME_EVENT_CHARACTER_GROWTH_DATA),
      std::string(DataBaseManager::FILE_NAME_EVENT_ENHANCE_CHARA_PROPS),
      std::string(DataBaseManager::FILE_NAME_EVENT_ENHANCE_CHARA_MODS),
      std::string(DataBaseManager::FILE_NAME_TERM_TEMPLATE),
      std::string(DataBaseManager::FILE_NAME_UNIT_SKIN_DATA),
      std::string(DataBaseManager::FILE_NAME_ITEM_UNIT_AWAKE),
      std::string(DataBaseManager::FILE_NAME_GALLERY_DATA),
      std::string(DataBaseManager::FILE_NAME_MOVIE_LINK_DATA),
      std::string(DataBaseManager::FILE_NAME_ANNOUNCE_IMAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_BINGO_DATA),
      std::string(DataBaseManager::FILE_NAME_BINGO_LINE_DATA),
      std::string(DataBaseManager::FILE_NAME_BINGO_SHEET_DATA),
      std::string(DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_DATA),
      std::string(DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_QUEST_DATA),
      std::string(DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_REWARD_DATA),
      std::string(DataBaseManager::FILE_NAME_EVERYONES_KILLEVENT_EPISODE_DATA),
      std::string(DataBaseManager::FILE_NAME_HOME_UNIT_TOUCH_AREA_DATA),
      std::string(DataBaseManager::FILE_NAME_QUEST_GUIDE_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_QUEST_SYNOPSIS_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_SHOP_GUIDE_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_TUTORIAL_MESSAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_DATA),
      std::string(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_REINFORCE_ITEM),
      std::string(DataBaseManager::FILE_NAME_UNIQUE_WEAPON_ABILITY_DATA),
      std::string(DataBaseManager::FILE_NAME_SUBSKILL_RECIPE_DATA),
      std::string(DataBaseManager::FILE_NAME_TIPS_LOADING_IMAGE_DATA),
      std::string(DataBaseManager::FILE_NAME_DETAIL_TEXT_DATA),
      std::string(DataBaseManager::FILE_NAME_SUGOROKU_DATA),
      std::string(DataBaseManager::FILE_NAME_SUGOROKU_REWARD_DATA),
      std::string(DataBaseManager::FILE_NAME_SUGOROKU_CELL_INFO_DATA),
      std::string(DataBaseManager::FILE_NAME_SUGOROKU_QUEST_DATA),
      std::string(DataBaseManager::FILE_NAME_RANCH_REWARD_TABLE),
      std::string(DataBaseManager::FILE_NAME_BONUS_PASS),
      std::string(DataBaseManager::FILE_NAME_BONUS_PASS_TIER),
      std::string(DataBaseManager::FILE_NAME_BONUS_PASS_TRACK_REWARD),
      std::string(DataBaseManager::FILE_NAME_BOM_LEVEL_BUFF_DATA),
      std::string(DataBaseManager::FILE_NAME_BOM_NUM_BUFF_DATA),
      std::string(DataBaseManager::FILE_NAME_POSSESSION_ABILITY_DATA_TABLE),
  };
}

// A type of its own for the static, because ResettableStatic picks its object by type.
struct MasterDataSourceSlot {
  std::shared_ptr<cMasterDataSource> source;
};

std::shared_ptr<cMasterDataSource>& SourceSlot() { return engine::ResettableStatic<MasterDataSourceSlot>().source; }

// The card id of an asset of a card folder, or none when it is not a card of that kind.
std::optional<int> CardId(std::string_view folderKey, const engine::ScriptableAsset& asset) {
  // The enemy folder is read as cEnemyData and every other key, so UnitCard and BomCard alike, as
  // cUnitCard. An asset of the wrong kind gives none, and LoadFolder then leaves it out.
  if (folderKey == DataBaseManager::DATA_FOLDER_CRAD_ENEMY) {
    if (auto card = asset.As<cEnemyData>()) return card->id;
    return std::nullopt;
  }
  if (auto card = asset.As<cUnitCard>()) return card->id;
  return std::nullopt;
}

}  // namespace

DataBaseManager::DataBaseManager()
    : m_preloadDataNameListBeforeTitle(BeforeTitleNames()), m_preloadDataNameList(CatalogueNames()) {
  // operator[] creates each key with an empty list. From then on FindCacheSet can tell an unknown
  // key from a folder with nothing loaded, which is also why Clear keeps the keys.
  m_cacheSet[std::string(DATA_FOLDER_CRAD_UNIT)];
  m_cacheSet[std::string(DATA_FOLDER_CRAD_BOM)];
  m_cacheSet[std::string(DATA_FOLDER_CRAD_ENEMY)];
}

void DataBaseManager::ActAwake() {
  ITableAssets::Register(Instance().get());
  IMessageTexts::Register(&MessageTableTexts::Shared());
}

void DataBaseManager::Start() { StartRoutine(RegisterWithLoader()); }

engine::Routine DataBaseManager::RegisterWithLoader() {
  // The loader may come alive after this manager; look once per frame.
  while (GeneralResourceLoader::Instance() == nullptr) co_yield nullptr;
  engine::Ref<DataBaseManager> self(this);
  // The loader holds this action and may outlive the manager, so the action captures a Ref, not a
  // bare this, and does nothing once the manager is gone.
  m_cacheClearActionId = GeneralResourceLoader::Instance()->AddCacheClearAction([self] {
    if (self != nullptr) self->Clear();
  });
}

void DataBaseManager::ActDestroy() {
  // The texts read this manager's cache: they leave with the tables.
  if (ITableAssets::Current() == this) IMessageTexts::Unregister(&MessageTableTexts::Shared());
  // Comes after the Current test above, which must still see this manager as the provider. If
  // another provider is current, the texts stay registered for it.
  ITableAssets::Unregister(this);
  // No id means the loader was not found yet, so there is no action to remove.
  if (!m_cacheClearActionId) return;
  if (auto loader = GeneralResourceLoader::Instance()) loader->RemoveCacheClearAction(*m_cacheClearActionId);
  m_cacheClearActionId.reset();
}

// Takes effect with the next call of Source. A running preload asks Source for each name, so its
// remaining tables come from the new source.
void DataBaseManager::SetSource(std::shared_ptr<cMasterDataSource> source) { SourceSlot() = std::move(source); }

cMasterDataSource& DataBaseManager::Source() {
  auto& slot = SourceSlot();
  // Built on first use, and again after SetSource was given none. The returned reference points to
  // the slot's object, which a later SetSource may release.
  if (slot == nullptr) slot = std::make_shared<cGeneralResourceLoaderSource>();
  return *slot;
}

std::string DataBaseManager::DataPath(std::string_view dataAssetName) {
  return std::string(MDF_FOLDER) + "/" + std::string(DATA_FOLDER) + "/" + std::string(dataAssetName);
}

// Card folders lie beside Data, not inside it: UnitCard gives MdF_Output/UnitCard.
std::string DataBaseManager::FolderPath(std::string_view folderKey) {
  return std::string(MDF_FOLDER) + "/" + std::string(folderKey);
}

// Tables and cards already handed out live on, since readers share ownership of them. The failed
// names stay as they were until the next LoadList.
void DataBaseManager::Clear() {
  for (auto& [key, list] : m_cacheSet) list.clear();
  m_cache.clear();
}

engine::Routine DataBaseManager::PreloadBeforeTitle() {
  Clear();
  // Nothing of this manager is touched after the wait, so no Ref is needed here, unlike in
  // Preload.
  engine::Routine tables = LoadList(m_preloadDataNameListBeforeTitle);
  co_yield std::move(tables);
}

engine::Routine DataBaseManager::Preload() {
  Clear();
  engine::Ref<DataBaseManager> self(this);
  engine::Routine tables = LoadList(m_preloadDataNameList);
  co_yield std::move(tables);
  for (std::string_view key : {DATA_FOLDER_CRAD_UNIT, DATA_FOLDER_CRAD_BOM, DATA_FOLDER_CRAD_ENEMY}) {
    // The manager may have gone during the wait before, and LoadFolder is a call on it.
    if (self == nullptr) co_return;
    engine::Routine folder = LoadFolder(std::string(key));
    co_yield std::move(folder);
  }
}

// Loads one asset after another, and a failure does not stop the rest; the failures are gathered
// and logged once at the end.
engine::Routine DataBaseManager::LoadList(std::vector<std::string> names) {
  engine::Ref<DataBaseManager> self(this);
  m_failedDataNames.clear();
  for (const auto& name : names) {
    // Both live in the coroutine frame, so the delivery lambda can write to them by reference
    // while this routine waits. Being declared inside the loop, they start fresh for each name.
    std::shared_ptr<engine::ScriptableAsset> delivered;
    bool called = false;
    // Routines are bound to a name before they are yielded: no temporaries in a yield expression.
    engine::Routine load =
        Source().LoadAsset(DataPath(name), [&delivered, &called](std::shared_ptr<engine::ScriptableAsset> asset) {
          delivered = std::move(asset);
          called = true;
        });
    co_yield std::move(load);
    if (self == nullptr) co_return;
    // An on-demand load may have stored this name meanwhile: replace it, never add it twice.
    if (!called || delivered == nullptr) m_failedDataNames.push_back(name);
    // A failed name is stored too, without an asset: LoadFromCache reads that as none, and
    // LoadAsyncAsset tries it again. The move must follow the null test above, as it empties
    // delivered.
    m_cache.insert_or_assign(name, std::move(delivered));
  }
  if (!m_failedDataNames.empty()) {
    std::string list;
    for (const auto& name : m_failedDataNames) list += (list.empty() ? "" : ", ") + name;
    engine::Debug::LogError("master data not loaded: " + list);
  }
}

// Appends to the folder's list without emptying it first; the Clear in Preload is what keeps a
// second run from doubling the cards.
engine::Routine DataBaseManager::LoadFolder(std::string folderKey) {
  engine::Ref<DataBaseManager> self(this);
  std::vector<std::shared_ptr<engine::ScriptableAsset>> delivered;
  engine::Routine load =
      Source().LoadAssetAll(FolderPath(folderKey), [&delivered](std::shared_ptr<engine::ScriptableAsset> asset) {
        if (asset != nullptr) delivered.push_back(std::move(asset));
      });
  co_yield std::move(load);
  if (self == nullptr) co_return;
  auto& list = m_cacheSet[folderKey];
  for (auto& asset : delivered) {
    const auto id = CardId(folderKey, *asset);
    if (!id) {
      // One wrong asset is logged and skipped, and the rest of the folder is still stored.
      engine::Debug::LogError("not a card of " + folderKey + ": " + asset->Name());
      continue;
    }
    list.emplace_back(*id, std::move(asset));
  }
}

// Hands the name, not the asset, to done, so that the typed and the untyped caller can each look
// the result up in the cache in their own way.
engine::Routine DataBaseManager::LoadAsyncAsset(std::string name, std::function<void(const std::string&)> done) {
  if (name.empty()) {
    if (done) done(name);
    co_return;
  }
  const auto it = m_cache.find(name);
  // An entry without an asset comes from an earlier failed load; it is no hit and is loaded again.
  if (it != m_cache.end() && it->second != nullptr) {
    if (done) done(name);
    co_return;
  }
  engine::Ref<DataBaseManager> self(this);
  std::shared_ptr<engine::ScriptableAsset> delivered;
  engine::Routine load = Source().LoadAsset(
      DataPath(name), [&delivered](std::shared_ptr<engine::ScriptableAsset> asset) { delivered = std::move(asset); });
  co_yield std::move(load);
  // done is not called once the manager is gone. The lambdas from LoadAsync and LoadTableAsset
  // depend on this, as they use a bare this.
  if (self == nullptr) co_return;
  // A failed load is stored as an entry without an asset and still reaches done, so the caller
  // hears of it as none. The list of failed names is not changed.
  m_cache.insert_or_assign(name, std::move(delivered));
  if (done) done(name);
}

// The asset is passed on without a type check. With an empty callback the load still runs and
// fills the cache.
engine::Routine DataBaseManager::LoadTableAsset(std::string dataAssetName, AssetCallback callback) {
  return LoadAsyncAsset(std::move(dataAssetName), [this, callback = std::move(callback)](const std::string& name) {
    if (!callback) return;
    const auto it = m_cache.find(name);
    callback(it != m_cache.end() ? it->second : nullptr);
  });
}

// The pointer survives later inserts, since unordered_map does not move its values, and no key is
// removed while the manager lives.
const DataBaseManager::CachedSet* DataBaseManager::FindCacheSet(std::string_view folderKey) const {
  const auto it = m_cacheSet.find(folderKey);
  if (it == m_cacheSet.end()) {
    engine::Debug::LogError("no card folder " + std::string(folderKey));
    return nullptr;
  }
  return &it->second;
}

}  // namespace pav::database
