#pragma once

#include <string>
#include <utility>

// What a help window is opened with: the topic and which of its pages first.
struct HelpWindowSettings {
  HelpWindowSettings(std::string helpId, int defaultIndex) : HelpId(std::move(helpId)), DefaultIndex(defaultIndex) {}
  std::string HelpId;
  int DefaultIndex = 0;
};
