/*
 * Ties each table's constant to the asset name that is both its cache key and the last part of its
 * load path. Reading is immediate and typed: LoadFromCache and LoadFromCacheSet see only what a
 * preload or an earlier on-demand load has stored, and give none for the rest. LoadAsync and
 * LoadTableAsset load what is missing and then call back. Loads are engine routines, so a result
 * is there only after the routine has run, and each preload starts by emptying what was stored
 * before. The asset source is static and so shared by the class, not held by an instance.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Action.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/TableAssets.h"
#include "masterdata/cMasterDataSource.h"

namespace pav::database {

// Loads master-data table assets by name into a cache and keeps the three folder sets of
// character cards. Readers take tables from the cache; an entry may hold no asset when its
// load failed, and then reads as none.
class DataBaseManager : public SceneSingleton<DataBaseManager>, public ITableAssets {
 public:
  static constexpr std::string_view MDF_FOLDER = "MdF_Output";
  // Stands between MDF_FOLDER and the asset name for tables; the card folders do not lie under it.
  static constexpr std::string_view DATA_FOLDER = "Data";
  // The three folder keys serve twice, as key of m_cacheSet and as last part of the folder path. A
  // further folder would need its key in the constructor, a place in the loop of Preload, and a
  // case in CardId if its cards are not cUnitCard.
  static constexpr std::string_view DATA_FOLDER_CRAD_UNIT = "UnitCard";
  static constexpr std::string_view DATA_FOLDER_CRAD_BOM = "BomCard";
  // The one key for which CardId expects cEnemyData; under the other two it expects cUnitCard.
  static constexpr std::string_view DATA_FOLDER_CRAD_ENEMY = "EnemyData";

  // Table assets of the catalogue, in load order.
  static constexpr std::string_view FILE_NAME_WALLET_TEMPLATE = "wallet_template.asset";
  // The whole string counts, extension included: item_template.asset is the cache key and is
  // loaded from MdF_Output/Data/item_template.asset. A reader that spells the name differently
  // finds nothing in the cache.
  static constexpr std::string_view FILE_NAME_ITEM_TEMPLATE = "item_template.asset";
  static constexpr std::string_view FILE_NAME_WALLET_GEAR_RARITY = "gear_rarity_info.asset";
  // Easily mixed up: gear_rarity.asset here, gear_rarity_info.asset above, and unit_rarity.asset
  // under FILE_NAME_RARITY_TABLE are three separate cache entries.
  static constexpr std::string_view FILE_NAME_WALLET_RARITY = "gear_rarity.asset";
  static constexpr std::string_view FILE_NAME_DESC_HELP = "help_data.asset";
  static constexpr std::string_view FILE_NAME_DESC_FAQ = "faq_data.asset";
  static constexpr std::string_view FILE_NAME_EQUIPMENT_FILE = "equipment.asset";
  static constexpr std::string_view FILE_NAME_EQUIPMENT_RANK_PATTERN = "equipment_pattern.asset";
  static constexpr std::string_view FILE_NAME_EQUIPMENT_COST_EXP_TABLE = "equipment_cost_exp_table.asset";
  static constexpr std::string_view FILE_NAME_GACHA_ENCLOSURE_DATA = "gacha_data.asset";
  static constexpr std::string_view FILE_NAME_GACHA_PRIZE_DATA = "gacha_prize_data.asset";
  static constexpr std::string_view FILE_NAME_GACHA_EXTRA_PRIZE_DATA = "gacha_extra_prize_data.asset";
  static constexpr std::string_view FILE_NAME_GACHA_DETAIL_DATA = "gacha_detail_data.asset";
  static constexpr std::string_view FILE_NAME_ABILITY_DATA = "ability_data.asset";
  static constexpr std::string_view FILE_NAME_ABILITY_PRAY_DATA = "pray_ability_data.asset";
  static constexpr std::string_view FILE_NAME_ABILITY_EXTRA_DATA = "ex_ability_data.asset";
  static constexpr std::string_view FILE_NAME_ABILITY_ATTACH_DATA = "attach_ability_data.asset";
  static constexpr std::string_view FILE_NAME_ABILITY_RECIPE_DATA = "recipe_ability.asset";
  static constexpr std::string_view FILE_NAME_BATTLE_EVENT = "battle_event.asset";
  static constexpr std::string_view FILE_NAME_QUEST_DATA = "quest_data.asset";
  // A different asset from chapter_data.asset, which FILE_NAME_STORY_CHAPTER names.
  static constexpr std::string_view FILE_NAME_QUEST_CHAPTER_DATA = "quest_chapter_data.asset";
  static constexpr std::string_view FILE_NAME_QUEST_TRAINING_DATA = "quest_training_data.asset";
  static constexpr std::string_view FILE_NAME_QUEST_RELEASE_COND_DATA = "quest_release_condition.asset";
  static constexpr std::string_view FILE_NAME_ENDLESS_CHALLENGE_BUFF_DATA = "endless_challenge_buff.asset";
  static constexpr std::string_view FILE_NAME_TRAINING_MENU_DATA = "training_menu.asset";
  static constexpr std::string_view FILE_NAME_SUB_SKILL_PRIZE_TABLE = "sub_skill_prize_table.asset";
  static constexpr std::string_view FILE_NAME_MISSILE = "missile_data.asset";
  static constexpr std::string_view FILE_NAME_DAMAGE_FIELD = "damage_field.asset";
  static constexpr std::string_view FILE_NAME_EFFECT = "effect_data.asset";
  static constexpr std::string_view FILE_NAME_TRIBE = "tribe_list.asset";
  static constexpr std::string_view FILE_NAME_SKILL_DATA = "skill_data.asset";
  static constexpr std::string_view FILE_NAME_CLASSACTION_DATA = "class_action_data.asset";
  static constexpr std::string_view FILE_NAME_SKILL_RECIPE_DATA = "recipe_skill.asset";
  static constexpr std::string_view FILE_NAME_SPECIAL_ACTION_DATA = "special_action.asset";
  static constexpr std::string_view FILE_NAME_SPECIAL_MISSILE_DATA = "special_missile.asset";
  static constexpr std::string_view FILE_NAME_SPECIAL_ABILITY_DATA = "special_ability.asset";
  static constexpr std::string_view FILE_NAME_SPECIAL_ACTION_GROUP_DATA = "special_action_group.asset";
  static constexpr std::string_view FILE_NAME_SPECIAL_ATTACK_DATA = "special_attack.asset";
  static constexpr std::string_view FILE_NAME_SUMMON_POINT_DATA = "summon_point_data.asset";
  static constexpr std::string_view FILE_NAME_ATTRIBUTE_DATA = "attr_list.asset";
  static constexpr std::string_view FILE_NAME_PICTURE_BOOK_DATA = "picturebook_data.asset";
  static constexpr std::string_view FILE_NAME_UNIT_OFFSET_DATA = "unit_offset_data.asset";
  static constexpr std::string_view FILE_NAME_UNIT_UI_OFFSET_DATA = "unit_ui_offset_data.asset";
  static constexpr std::string_view FILE_NAME_MOTION_DATA = "motion_data.asset";
  static constexpr std::string_view FILE_NAME_SORT_CONFIG_DATA = "sort_config.asset";
  static constexpr std::string_view FILE_NAME_TIPS_DATA = "tips_data.asset";
  static constexpr std::string_view FILE_NAME_LOGIN_BONUS = "login_bonus.asset";
  static constexpr std::string_view FILE_NAME_LOGIN_BONUS_CELL = "login_bonus_cell.asset";
  static constexpr std::string_view FILE_NAME_LOGIN_BONUS_ADDITIONAL = "additional_login_bonus.asset";
  // In both preload lists, so it is loaded before the title and again with the catalogue.
  static constexpr std::string_view FILE_NAME_MESSAGE_DATA = "message_data.asset";
  static constexpr std::string_view FILE_NAME_HEADER_DATA = "header_message_data.asset";
  static constexpr std::string_view FILE_NAME_MISSION = "mission_data.asset";
  static constexpr std::string_view FILE_NAME_MISSION_CATEGORY_COLLECTIVE = "mission_category_collective_data.asset";
  static constexpr std::string_view FILE_NAME_MISSION_PANEL_FRAME = "mission_panel_frame.asset";
  static constexpr std::string_view FILE_NAME_MISSION_PANEL_CONTENT = "mission_panel_content.asset";
  static constexpr std::string_view FILE_NAME_NEWS = "news_data.asset";
  static constexpr std::string_view FILE_NAME_BANNER = "banner_data.asset";
  static constexpr std::string_view FILE_NAME_SHOP = "shop_data.asset";
  static constexpr std::string_view FILE_NAME_SHOP_TAB = "shop_tab.asset";
  static constexpr std::string_view FILE_NAME_PAYMENT_DATA = "payment_data.asset";
  static constexpr std::string_view FILE_NAME_STORY_CHAPTER = "chapter_data.asset";
  // Not the same asset as story_data_main.asset: FILE_NAME_STORY_MAIN and
  // FILE_NAME_STORY_DATA_MAIN differ by one word, and the file names mainly by word order.
  static constexpr std::string_view FILE_NAME_STORY_MAIN = "main_story_data.asset";
  static constexpr std::string_view FILE_NAME_STORY_INTERACT = "interact_story_data.asset";
  static constexpr std::string_view FILE_NAME_STORY_NOVEL = "novel_story_data.asset";
  static constexpr std::string_view FILE_NAME_STORY_DATA_MAIN = "story_data_main.asset";
  static constexpr std::string_view FILE_NAME_STORY_DATA_EVENT = "story_data_event.asset";
  static constexpr std::string_view FILE_NAME_STORY_DATA_OTHER = "story_data_other.asset";
  static constexpr std::string_view FILE_NAME_STORY_DATA_UNIT = "story_data_unit.asset";
  static constexpr std::string_view FILE_NAME_STORY_DATA_GROUP = "story_data_group.asset";
  // Preloaded, unlike player_rank_info_table.asset, which is loaded only when asked for.
  static constexpr std::string_view FILE_NAME_PLAYER_EXP_TABLE = "player_rank_exp_table.asset";
  static constexpr std::string_view FILE_NAME_RARITY_TABLE = "unit_rarity.asset";
  static constexpr std::string_view FILE_NAME_CLASS_CHANGE_COST_TABLE = "unit_upgrade_cost.asset";
  static constexpr std::string_view FILE_NAME_UNIT_EMOTE = "unit_emote_data.asset";
  static constexpr std::string_view FILE_NAME_UNIT_EXP_TABLE = "unit_level_exp_table.asset";
  static constexpr std::string_view FILE_NAME_UNIT_EXP_SKILL_TABLE = "unit_skill_exp_table.asset";
  static constexpr std::string_view FILE_NAME_UNIT_EXP_COST_TABLE = "unit_cost_exp_table.asset";
  static constexpr std::string_view FILE_NAME_TRAITTAG_TABLE = "trait_tag.asset";
  static constexpr std::string_view FILE_NAME_UNIT_LV_BUFF_TABLE = "unit_lv_buff.asset";
  static constexpr std::string_view FILE_NAME_NPC_STATUS_VIEW_TABLE = "npc_status_view_data.asset";
  static constexpr std::string_view FILE_NAME_JOB_DATA_TABLE = "job_data.asset";
  static constexpr std::string_view FILE_NAME_ENEMY_SUMMON_DATA_TABLE = "enemy_summon_data.asset";
  static constexpr std::string_view FILE_NAME_ENEMY_UI_OFFSET_DATA = "enemy_ui_offset_data.asset";
  static constexpr std::string_view FILE_NAME_TOKEN_DATA_TABLE = "token_data.asset";
  static constexpr std::string_view FILE_NAME_BOM_DATA_TABLE = "bom_data.asset";
  // Like the messages, this is in both preload lists; it comes first in the one before the title.
  static constexpr std::string_view FILE_NAME_PROPERTY_SHEET = "property_sheet.asset";
  static constexpr std::string_view FILE_NAME_UNIT_RANK_INFO = "unit_rank_info_table.asset";
  static constexpr std::string_view FILE_NAME_BATTLE_MEMBER_DATA = "battle_member_data.asset";
  static constexpr std::string_view FILE_NAME_BATTLE_NPC_DATA = "battle_npc_data.asset";
  static constexpr std::string_view FILE_NAME_WEATHER_DATA = "weather_list.asset";
  static constexpr std::string_view FILE_NAME_COMPOSITION_TEMPLATE = "composition_template.asset";
  static constexpr std::string_view FILE_NAME_SOUND_VOICE_DATA = "sound_voice_data.asset";
  static constexpr std::string_view FILE_NAME_SOUND_BGM_DATA = "sound_bgm_data.asset";
  static constexpr std::string_view FILE_NAME_HELP_WINDOW_DATA = "help_window_data.asset";
  static constexpr std::string_view FILE_NAME_EVENT_LIST_DATA = "event_list_data.asset";
  static constexpr std::string_view FILE_NAME_SUB_STORY_DATA = "sub_story_data.asset";
  static constexpr std::string_view FILE_NAME_EVENT_CHARACTER_GROWTH_DATA = "event_character_growth.asset";
  // This constant and the next say ENHANCE where the assets say sealed; only the string matters to
  // the cache and the source.
  static constexpr std::string_view FILE_NAME_EVENT_ENHANCE_CHARA_PROPS = "event_sealed_chara_props.asset";
  static constexpr std::string_view FILE_NAME_EVENT_ENHANCE_CHARA_MODS = "event_sealed_chara_mods.asset";
  static constexpr std::string_view FILE_NAME_TERM_TEMPLATE = "term_template.asset";
  static constexpr std::string_view FILE_NAME_UNIT_SKIN_DATA = "unit_skin_data.asset";
  static constexpr std::string_view FILE_NAME_ITEM_UNIT_AWAKE = "unit_awake_item.asset";
  static constexpr std::string_view FILE_NAME_GALLERY_DATA = "gallery_data.asset";
  static constexpr std::string_view FILE_NAME_MOVIE_LINK_DATA = "movie_link.asset";
  static constexpr std::string_view FILE_NAME_ANNOUNCE_IMAGE_DATA = "announce_image_data.asset";
  static constexpr std::string_view FILE_NAME_BINGO_DATA = "bingo_data.asset";
  static constexpr std::string_view FILE_NAME_BINGO_LINE_DATA = "bingo_line_data.asset";
  static constexpr std::string_view FILE_NAME_BINGO_SHEET_DATA = "bingo_sheet.asset";
  static constexpr std::string_view FILE_NAME_EVERYONES_KILLEVENT_DATA = "everyones_killevent_data.asset";
  static constexpr std::string_view FILE_NAME_EVERYONES_KILLEVENT_QUEST_DATA = "everyones_killevent_quest.asset";
  static constexpr std::string_view FILE_NAME_EVERYONES_KILLEVENT_REWARD_DATA = "everyones_killevent_reward.asset";
  static constexpr std::string_view FILE_NAME_EVERYONES_KILLEVENT_EPISODE_DATA = "everyones_killevent_episode.asset";
  static constexpr std::string_view FILE_NAME_HOME_UNIT_TOUCH_AREA_DATA = "home_unit_touch_area.asset";
  static constexpr std::string_view FILE_NAME_QUEST_GUIDE_MESSAGE_DATA = "quest_guide_message_data.asset";
  static constexpr std::string_view FILE_NAME_QUEST_SYNOPSIS_MESSAGE_DATA = "quest_synopsis_message_data.asset";
  static constexpr std::string_view FILE_NAME_SHOP_GUIDE_MESSAGE_DATA = "shop_guide_message_data.asset";
  static constexpr std::string_view FILE_NAME_TUTORIAL_MESSAGE_DATA = "tutorial_message_data.asset";
  static constexpr std::string_view FILE_NAME_UNIQUE_WEAPON_DATA = "unique_weapon_data.asset";
  static constexpr std::string_view FILE_NAME_UNIQUE_WEAPON_REINFORCE_ITEM = "unique_weapon_reinforce_item_data.asset";
  static constexpr std::string_view FILE_NAME_UNIQUE_WEAPON_ABILITY_DATA = "unique_weapon_ability_data.asset";
  static constexpr std::string_view FILE_NAME_SUBSKILL_RECIPE_DATA = "subskill_recipe_data.asset";
  // Comes with the catalogue, while game_start_loading_image.asset is loaded before the title.
  static constexpr std::string_view FILE_NAME_TIPS_LOADING_IMAGE_DATA = "tips_loading_image.asset";
  static constexpr std::string_view FILE_NAME_DETAIL_TEXT_DATA = "detail_text_data.asset";
  static constexpr std::string_view FILE_NAME_SUGOROKU_DATA = "sugoroku_data.asset";
  static constexpr std::string_view FILE_NAME_SUGOROKU_REWARD_DATA = "sugoroku_reward_data.asset";
  static constexpr std::string_view FILE_NAME_SUGOROKU_CELL_INFO_DATA = "sugoroku_cell_info_data.asset";
  static constexpr std::string_view FILE_NAME_SUGOROKU_QUEST_DATA = "sugoroku_quest_data.asset";
  static constexpr std::string_view FILE_NAME_RANCH_REWARD_TABLE = "ranch_reward_table.asset";
  static constexpr std::string_view FILE_NAME_BONUS_PASS = "bonus_pass_data.asset";
  static constexpr std::string_view FILE_NAME_BONUS_PASS_TIER = "bonus_pass_tier_data.asset";
  static constexpr std::string_view FILE_NAME_BONUS_PASS_TRACK_REWARD = "bonus_pass_track_reward_data.asset";
  static constexpr std::string_view FILE_NAME_BOM_LEVEL_BUFF_DATA = "bom_lv_buff_data.asset";
  static constexpr std::string_view FILE_NAME_BOM_NUM_BUFF_DATA = "bom_num_buff_data.asset";
  static constexpr std::string_view FILE_NAME_POSSESSION_ABILITY_DATA_TABLE = "possession_ability_data.asset";
  // Tables loaded on demand only.
  static constexpr std::string_view FILE_NAME_GAME_START_LOADING_IMAGE_DATA = "game_start_loading_image.asset";
  // This table and the ones after it are in neither preload list. LoadFromCache gives none for
  // them until LoadAsync or LoadTableAsset has stored them, and each Clear, the one at the start
  // of Preload included, drops them again.
  static constexpr std::string_view FILE_NAME_GACHA_STEPUP_DATA = "gacha_step.asset";
  static constexpr std::string_view FILE_NAME_GACHA_STAMP_SHEET_DATA = "gacha_stamp_sheet_data.asset";
  static constexpr std::string_view FILE_NAME_GACHA_STAMP_CELL_DATA = "gacha_stamp_cell_data.asset";
  static constexpr std::string_view FILE_NAME_PLAYER_RANK_INFO = "player_rank_info_table.asset";

  // Pairs of card id and card. The cards are shared with the cache, so a list kept by a reader
  // stays usable after Clear.
  template <class T>
  using CardList = std::vector<std::pair<int, std::shared_ptr<const T>>>;

  // Builds both name lists and creates the three folder keys; nothing is loaded until a preload or
  // an on-demand load runs.
  DataBaseManager();

  // Empties the cache, then loads the property sheet, the message texts and the loading images.
  engine::Routine PreloadBeforeTitle();
  // Empties the cache, then loads the whole catalogue and the three card folders.
  engine::Routine Preload();
  // Empties the cache and the three folder lists (the keys stay).
  void Clear();

  // The cached table as a T; none when absent, when its load failed or when it is another type.
  template <class T>
  std::shared_ptr<const T> LoadFromCache(std::string_view dataAssetName) const {
    const auto it = m_cache.find(dataAssetName);
    // Two cases end alike here: the name was never stored, or it was stored without an asset after
    // a failed load. This read does not try again; LoadAsync does.
    if (it == m_cache.end() || it->second == nullptr) return nullptr;
    return it->second->template As<T>();
  }

  // A new list of (id, card) for "UnitCard", "BomCard" or "EnemyData"; a card of another type
  // reads as none. Any other key is a caller error: logged, and an empty list.
  template <class T>
  CardList<T> LoadFromCacheSet(std::string_view folderKey) const {
    CardList<T> out;
    const auto* list = FindCacheSet(folderKey);
    // FindCacheSet has already logged the unknown key. A known folder with nothing loaded also
    // gives an empty list, but without a log.
    if (list == nullptr) return out;
    out.reserve(list->size());
    // Each cached card gives one pair, even when it is no T, so the list keeps the folder's length
    // and a reader must test the pointer before using it.
    for (const auto& [id, asset] : *list) out.emplace_back(id, asset ? asset->template As<T>() : nullptr);
    return out;
  }

  // Calls back with the table as a T, loading and caching it first when the cache holds no
  // asset under the name. An empty name calls back with none at once.
  template <class T>
  engine::Routine LoadAsync(std::string dataAssetName, std::function<void(std::shared_ptr<const T>)> callback) {
    // The bare this is enough, because LoadAsyncAsset drops the callback when the manager was
    // destroyed during the load. A caller therefore cannot count on being called back in every
    // case. T is not deduced from a lambda, so callers name it themselves.
    return LoadAsyncAsset(std::move(dataAssetName), [this, callback = std::move(callback)](const std::string& name) {
      // Reads through the cache once more, so a failed load and a wrong type both reach the
      // callback as none.
      if (callback) callback(LoadFromCache<T>(name));
    });
  }

  // The lower layers' way to the same load.
  engine::Routine LoadTableAsset(std::string dataAssetName, AssetCallback callback) override;

  // The names whose load failed in the last preload, in load order; empty after a clean one.
  const std::vector<std::string>& GetFailedDataNames() const { return m_failedDataNames; }

  // The names in load order, whether or not they have been loaded yet.
  const std::vector<std::string>& PreloadDataNameListBeforeTitle() const { return m_preloadDataNameListBeforeTitle; }
  const std::vector<std::string>& PreloadDataNameList() const { return m_preloadDataNameList; }

  // The source of the assets: the general resource loader until another is set. Setting none
  // returns to that default.
  static void SetSource(std::shared_ptr<cMasterDataSource> source);
  // Fills an empty slot with the default before it returns, so there is a source on every call.
  static cMasterDataSource& Source();

  // Plain joining of strings: neither this nor FolderPath asks whether the asset or folder exists.
  static std::string DataPath(std::string_view dataAssetName);
  static std::string FolderPath(std::string_view folderKey);

 protected:
  // Registration is split over two hooks: ActAwake puts the tables and texts in place at once,
  // while Start begins the wait for the resource loader, which may appear later. ActDestroy undoes
  // both.
  void ActAwake() override;
  void Start() override;
  void ActDestroy() override;

 private:
  using CachedSet = std::vector<std::pair<int, std::shared_ptr<engine::ScriptableAsset>>>;
  // Looked up by a view: a reader asks every time it shows a text, and a key built for the
  // lookup would allocate.
  struct NameHash {
    using is_transparent = void;
    // One hash for both forms of key: a stored std::string converts to a view here, so a string
    // and a view with the same characters hash alike. Together with the transparent equal_to on
    // the maps, this lets find take a view directly.
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };

  // These routines take their names by value so that the coroutine frame owns them; a reference
  // could dangle when the caller returns while the load still waits.
  engine::Routine LoadList(std::vector<std::string> names);
  engine::Routine LoadFolder(std::string folderKey);
  // The shared end of LoadAsync and LoadTableAsset. done runs after the cache holds the outcome,
  // be it an asset or none; only an empty name skips the cache.
  engine::Routine LoadAsyncAsset(std::string name, std::function<void(const std::string&)> done);
  // None for an unknown key. The result points into m_cacheSet, so its content changes with Clear
  // and LoadFolder; LoadFromCacheSet copies it at once.
  const CachedSet* FindCacheSet(std::string_view folderKey) const;
  engine::Routine RegisterWithLoader();

  // A name is in one of three states: absent when it was not loaded since the last Clear, present
  // with an asset, or present without one after a failed load. Readers treat the first and the
  // last alike.
  std::unordered_map<std::string, std::shared_ptr<engine::ScriptableAsset>, NameHash, std::equal_to<>> m_cache;
  // Has its three folder keys from construction on; only the lists under them change.
  std::unordered_map<std::string, CachedSet, NameHash, std::equal_to<>> m_cacheSet;
  // Both lists are set once in the constructor and not changed afterwards, so the accessors can
  // hand out references to them.
  const std::vector<std::string> m_preloadDataNameListBeforeTitle;
  const std::vector<std::string> m_preloadDataNameList;
  // Covers table names only: a card left out by LoadFolder is logged but not listed here, and
  // on-demand loads do not touch it. While a list is still loading, it holds the failures so far.
  std::vector<std::string> m_failedDataNames;
  // Empty until the resource loader was found and the action registered; ActDestroy reads it to
  // know whether there is something to remove.
  std::optional<engine::Action<>::Id> m_cacheClearActionId;
};

}  // namespace pav::database
