#pragma once

#include <functional>
#include <string>
#include <vector>

// The stories that follow a battle, through the battle talk neighbours: the list after a story of
// the main or an event chapter (empty without the neighbours), and playing it (without a story
// scene the battle goes on at once, which is logged).
std::vector<std::string> NextBattleEndStories(const std::string& chapterId, const std::string& storyId);
void PlayBattleEndStories(std::vector<std::string> list, std::function<void()> onEnd);
