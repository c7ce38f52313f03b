/*
 * Gives a map load everything it reads, without files on disk. SetUp installs the resource loader,
 * the property sheet and the attribute table; a test then fills the packs with AddMap and AddFile,
 * registers quests with SetQuests and calls Load, which turns the packs into bundles and runs the
 * map manager's load to its end. Packs are read when the bundles are built, so a test has to add
 * or change records before Load. Log messages are captured from the start of SetUp, so a test can
 * check warnings and errors afterwards.
 */
#pragma once

#include "account/units/UnitTablesTestSupport.h"

// Test helpers: a world with a resource loader, map packs built in memory from record JSON, a
// battle-event table, a property sheet and quests.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Debug.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/unit/AttributeDataTable.h"

namespace map_test {

constexpr int kOmenBeforeTime = 30;

class MapWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetCapture(true);
    account_test::BindTalentMaker();
    engine::RegisterUiTemplateTypes();
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_OmenBeforeTime, kOmenBeforeTime}};
    // The sheet must be in the source before the preload on the next line runs, and
    // ExtraDefineManager is initialised after that preload has ended.
    md.source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(md.Run(md.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
    auto attrs = std::make_shared<AttributeDataTable>();
    attrs->m_table.push_back(AttributeData{1, "omen", {}, {}});
    GameDataFactory::Instance()->AttrTable = attrs;
  }

  // One record file of a pack, as its stored JSON data.
  void AddFile(const std::string& pack, const std::string& file, const std::string& typeName, const std::string& data) {
    // The data is spliced in unquoted, so it must be a complete JSON value: an empty type and
    // {"a":1} give {"type":"","data":{"a":1}}. A second call for the same pack and file replaces
    // the first.
    packs[pack][file] = R"({"type":")" + typeName + R"(","data":)" + data + "}";
  }
  // Width and height are world units, which the layout code multiplies by 100: a ground of 20 x 10
  // makes a map of 2000 x 1000 pixels.
  void AddGround(int groundId, float width, float height) {
    const std::string id = std::to_string(groundId);
    packs["MapGround/mapGround_" + id]["ground_" + id + ".prefab"] =
        R"({"name":"ground","components":[{"type":"SpriteRenderer","fields":{"sprite":"ground","spriteSize":[)" +
        std::to_string(width) + "," + std::to_string(height) + "]}}]}";
  }
  // A whole map: stage mapId naming stageId and layoutId, the layout's ground of width x height
  // units, and the given entries and routes.
  void AddMap(int mapId, int stageId, int layoutId, float width, float height, int mapSize = 2,
              const std::string& entries = R"([])", const std::string& routes = R"([])",
              const std::string& objects = R"([])", const std::string& objAdds = R"([])") {
    // The stage and entries files go under mapId, the two additions files under stageId; when both
    // ids are equal, all four share one pack. The layout id doubles as the ground id.
    const std::string m = std::to_string(mapId), s = std::to_string(stageId), l = std::to_string(layoutId);
    AddFile("MapStage/mapStage_" + m, "stage_" + m + ".asset", "", R"({"m_stageId":)" + s + R"(,"m_layoutId":)" + l + "}");
    AddFile("MapStage/mapStage_" + m, "entries_" + m + ".asset", "", R"({"m_entries":)" + entries + "}");
    AddFile("MapStage/mapStage_" + s, "objadds_" + s + ".asset", "",
            R"({"m_stageId":)" + s + R"(,"m_additions":)" + objAdds + "}");
    AddFile("MapStage/mapStage_" + s, "pntadds_" + s + ".asset", "", R"({"m_stageId":)" + s + R"(,"m_additions":[]})");
    const std::string lp = "MapLayout/mapLayout_" + l;
    AddFile(lp, "layout_" + l + ".asset", "",
            R"({"m_layoutId":)" + l + R"(,"m_groundId":)" + l + R"(,"m_mapSize":)" + std::to_string(mapSize) + "}");
    // Point id 1 is listed twice with different types, so a build sees one duplicate and ends with
    // two deploy points. Positions are pixels from the top-left: on a 2000 x 1000 map, (500, 360)
    // loads as (-5, 1.4).
    AddFile(lp, "locations_" + l + ".asset", "",
            R"({"m_summonPoints":[{"m_pointId":1,"m_summonType":1,"m_point":{"m_pos":{"x":500,"y":360}}},
                {"m_pointId":1,"m_summonType":2},{"m_pointId":2,"m_summonType":2}],
                "m_corePos":[{"x":80,"y":360}],"m_startViewPoint":{"x":0,"y":0}})");
    AddFile(lp, "objects_" + l + ".asset", "", R"({"m_objects":)" + objects + "}");
    AddFile(lp, "routes_" + l + ".asset", "", R"({"m_routes":)" + routes + "}");
    AddGround(layoutId, width, height);
  }
  // Loads every pack into memory as a bundle.
  void BuildBundles() {
    // The packs are not cleared afterwards, so a second call would build them all again.
    for (const auto& [key, files] : packs) {
      engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
      std::string error;
      for (const auto& [name, content] : files) ASSERT_TRUE(builder.AddAsset(name, content, &error)) << error;
      auto bytes = builder.Build(&error);
      ASSERT_TRUE(bytes) << error;
      // Holding the bundle here keeps it alive until the fixture is destroyed, past the end of
      // Load.
      bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
    }
  }

  void SetBattleEvents(cAbilityDataTable table) { md.source->AddTable("battle_event.asset", table); }

  static cQuestData QuestRow(int id, int mapId) {
    cQuestData q;
    q.id = id;
    q.mapDataIndex = mapId;
    return q;
  }
  // The quest lookup holds these rows; the battle's quest is the first.
  void SetQuests(std::vector<cQuestData> rows, std::vector<cQuestTrainingData> training = {}) {
    // The rows are copied, not moved, because the first one is read again below.
    auto quests = std::make_shared<cQuestDataTable>();
    quests->table = rows;
    auto trainingTable = std::make_shared<cQuestTrainingDataTable>();
    trainingTable->table = std::move(training);
    QuestDataBase::Instance()->SetTables(quests, std::make_shared<cQuestChapterTable>(), trainingTable,
                                         std::make_shared<cQuestReleaseConditionDataTable>());
    // With no rows the current quest id stays as it was.
    if (!rows.empty()) GameSystem::Instance()->SetQuestId(rows.front().id);
  }
  QuestData Quest(int id) const { return QuestDataBase::Instance()->GetDataFromId(id); }

  std::shared_ptr<MapManager> Load(int questId) {
    BuildBundles();
    auto map = std::make_shared<MapManager>();
    // A fatal assertion needs a function that returns void, so this uses EXPECT and the manager is
    // returned even when its load failed.
    EXPECT_TRUE(md.Run(map->LoadData(Quest(questId))));
    return map;
  }

  static std::string Logs() {
    std::string out;
    for (const auto& entry : engine::Debug::Captured()) out += entry.message + "\n";
    return out;
  }
  // Matches any part of one captured message, so tests can leave out the variable text around it.
  bool Logged(const std::string& text) const {
    for (const auto& entry : engine::Debug::Captured())
      if (entry.message.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first and therefore destroyed last, after the bundles and the loader reference.
  masterdata_test::MasterDataWorld md;
  engine::Ref<GeneralResourceLoader> loader;
  // Pack path to file name to file content.
  std::map<std::string, std::map<std::string, std::string>> packs;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

}  // namespace map_test
