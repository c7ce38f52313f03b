#pragma once

// Story read states. Holds nothing yet: the issue that fills this state replaces the type.
class StoryState {
 public:
  void Update(const StoryState&) {}
};
