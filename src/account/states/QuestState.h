#pragma once

// Quest records. Holds nothing yet: the issue that fills this state replaces the type.
class QuestState {
 public:
  void Init() {}
};
