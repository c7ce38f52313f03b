/*
 * Describes what a stage's entry groups bring into battle: timed enemy deploys and timed battle
 * events, as plain records read from JSON. A container holds the groups, and each group nests one
 * list of events and one of deploys. The records carry no logic beyond accessors, and their
 * defaults decide what an absent field means.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/stage/map/records/oMapPointAddData.h"
#include "engine/json/RecordFields.h"

// A timed battle event of an entry group: a row of the battle-event table.
struct oBattleEventData1 {
  int m_dataId = 0;
  int m_eventId = 0;
  int m_timing = 0;
  bool m_justFlag = false;
  bool m_requiredStart = false;

  int DataId() const { return m_dataId; }
  int EvtId() const { return m_eventId; }
  int Timing() const { return m_timing; }
  bool isJust() const { return m_justFlag; }
  bool isRequiredStart() const { return m_requiredStart; }
};
// The JSON keys are the member names themselves, so renaming a member changes which key is read.
ENGINE_JSON_FIELDS(oBattleEventData1, m_dataId, m_eventId, m_timing, m_justFlag, m_requiredStart)

struct oBattleEventData {
  // The list sits inside its own object, so a group's events are found under m_event and then
  // m_events. A group without m_event has an empty list.
  std::vector<oBattleEventData1> m_events;
  const std::vector<oBattleEventData1>& Evts() const { return m_events; }
};
ENGINE_JSON_FIELDS(oBattleEventData, m_events)

// A timed enemy deploy of an entry group.
struct oMapDeployData1 {
  int m_deployId = 0;
  int m_timing = 0;
  int m_routeId = 0;
  // Story call: [1, id] when the enemy enters, [2, id] when it dies; shorter calls nothing.
  std::vector<int> m_params;
  // Read through EnemyId(), although the stored key is m_appId.
  int m_appId = 0;
  bool m_randomFlag = false;
  // False unless the data says otherwise; isNoNeed() returns it.
  bool m_noNeedToDestroyFlag = false;
  std::string m_dropItem;
  // A field of the deploy itself, read separately from the m_entryId of the group that holds it;
  // nothing here keeps the two equal.
  int m_entryId = 0;
  int m_omenType = 0;
  bool m_bossFlag = false;
  bool m_appAnimFlag = false;
  bool m_appInvincibleFlag = false;
  bool m_battleEnd = false;

  int DeployId() const { return m_deployId; }
  int Timing() const { return m_timing; }
  int RouteId() const { return m_routeId; }
  const std::vector<int>& Params() const { return m_params; }
  int EnemyId() const { return m_appId; }
  bool isRandom() const { return m_randomFlag; }
  bool isNoNeed() const { return m_noNeedToDestroyFlag; }
  const std::string& DropItem() const { return m_dropItem; }
  int EntryId() const { return m_entryId; }
  int OmenType() const { return m_omenType; }
  bool isBoss() const { return m_bossFlag; }
  bool isAppAnm() const { return m_appAnimFlag; }
  bool isInvinc() const { return m_appInvincibleFlag; }
  bool isBattleEnd() const { return m_battleEnd; }
};
ENGINE_JSON_FIELDS(oMapDeployData1, m_deployId, m_timing, m_routeId, m_params, m_appId, m_randomFlag, m_noNeedToDestroyFlag,
                   m_dropItem, m_entryId, m_omenType, m_bossFlag, m_appAnimFlag, m_appInvincibleFlag, m_battleEnd)

struct oMapDeployData {
  std::vector<oMapDeployData1> m_deployments;
  const std::vector<oMapDeployData1>& Deploys() const { return m_deployments; }
};
ENGINE_JSON_FIELDS(oMapDeployData, m_deployments)

// An entry group: timed deploys and events counted from its time origin once it is opened.
struct oMapEntryData {
  int m_entryId = 0;
  int m_startTime = 0;
  // Off by default, so a group has to ask for it in the data.
  bool m_autoBoot = false;
  oBattleEventData m_event;
  oMapDeployData m_deploy;
  int m_nextEntryId = 0;
  // Defaults to 1, not 0, so a group that leaves the count out still counts as one call.
  int m_callCount = 1;

  int EntryId() const { return m_entryId; }
  int StTime() const { return m_startTime; }
  bool AtBoot() const { return m_autoBoot; }
  const oBattleEventData& BtlEvt() const { return m_event; }
  const oMapDeployData& Deploy() const { return m_deploy; }
  int NextEntry() const { return m_nextEntryId; }
  int CallCount() const { return m_callCount; }
};
ENGINE_JSON_FIELDS(oMapEntryData, m_entryId, m_startTime, m_autoBoot, m_event, m_deploy, m_nextEntryId, m_callCount)

struct oMapEntryContainerData {
  int m_stageId = 0;
  std::vector<oMapEntryData> m_entries;

  int StageId() const { return m_stageId; }
  // Lets code set the stage id after the record is read; the entries are not touched.
  void StageId(int id) { m_stageId = id; }
  const std::vector<oMapEntryData>& Entries() const { return m_entries; }
};
ENGINE_JSON_FIELDS(oMapEntryContainerData, m_stageId, m_entries)
