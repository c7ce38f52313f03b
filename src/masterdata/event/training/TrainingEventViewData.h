/*
 * Carries the values that two training-event views show. The objects are filled once by their
 * constructors and have no setters, so a changed value means building a new object. Texts and
 * menus are held by value, which keeps the data independent of the tables it was gathered from.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the training-event content view shows.
class TrainingEventContentViewData {
 public:
  TrainingEventContentViewData(int64_t point, int totalMaxRank, bool hasExchangeAttention, bool isReleasedMission,
                               bool hasMissionAttention)
      : m_point(point),
        m_totalMaxRank(totalMaxRank),
        m_hasExchangeAttention(hasExchangeAttention),
        m_isReleasedMission(isReleasedMission),
        m_hasMissionAttention(hasMissionAttention) {}

  // Points are 64-bit while ranks are int; keep the wide type when passing them on, or large
  // totals are cut.
  int64_t Point() const { return m_point; }
  int TotalMaxRank() const { return m_totalMaxRank; }
  bool HasExchangeAttention() const { return m_hasExchangeAttention; }
  bool IsReleasedMission() const { return m_isReleasedMission; }
  bool HasMissionAttention() const { return m_hasMissionAttention; }

 private:
  int64_t m_point;
  int m_totalMaxRank;
  bool m_hasExchangeAttention;
  bool m_isReleasedMission;
  bool m_hasMissionAttention;
};

// What the training-event detail of one quest shows.
class TrainingEventDetailViewData {
 public:
  class Menu {
   public:
    // The texts are taken by value and moved into place, so a caller that passes temporaries pays
    // for no extra copy.
    Menu(int id, int rank, int group, bool locked, std::string name, std::string description, std::string unlockDescription)
        : m_id(id),
          m_rank(rank),
          m_group(group),
          m_locked(locked),
          m_name(std::move(name)),
          m_description(std::move(description)),
          m_unlockDescription(std::move(unlockDescription)) {}
    int Id() const { return m_id; }
    int Rank() const { return m_rank; }
    int Group() const { return m_group; }
    bool Locked() const { return m_locked; }
    // The text getters return references into this menu, which must outlive their use.
    const std::string& Name() const { return m_name; }
    const std::string& Description() const { return m_description; }
    const std::string& UnlockDescription() const { return m_unlockDescription; }

   private:
    int m_id;
    int m_rank;
    int m_group;
    bool m_locked;
    std::string m_name;
    std::string m_description;
    std::string m_unlockDescription;
  };

  // The list is moved in with its order unchanged. Nothing is checked against maxRank or the
  // menus' ranks, so the caller must pass values that fit together.
  TrainingEventDetailViewData(int questId, int maxRank, int64_t rewardEventPoint, std::vector<Menu> menus)
      : m_questId(questId), m_maxRank(maxRank), m_rewardEventPoint(rewardEventPoint), m_menus(std::move(menus)) {}

  int QuestId() const { return m_questId; }
  int MaxRank() const { return m_maxRank; }
  int64_t RewardEventPoint() const { return m_rewardEventPoint; }
  // Refers to the list inside this object; copy it if it must live longer.
  const std::vector<Menu>& Menus() const { return m_menus; }

 private:
  int m_questId;
  int m_maxRank;
  int64_t m_rewardEventPoint;
  std::vector<Menu> m_menus;
};
