#pragma once

// What the quest detail window reads of a board-game battle cell's event: the quest it fights and
// whether the battle may be declined.
class ISugorokuBattleEvent {
 public:
  virtual ~ISugorokuBattleEvent() = default;
  virtual int QuestId() const = 0;
  virtual bool IsBoss() const = 0;
  virtual bool IsForceBattle() const = 0;
};
