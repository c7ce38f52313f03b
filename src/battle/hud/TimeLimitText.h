#pragma once

#include <string>

class GameTimeLimitCounter;

// The time limit's minutes and seconds on the first text below the counter's object.
namespace TimeLimitText {

// "MM:SS" of the whole seconds left.
std::string Of(int secondsLeft);
// Writes the time left now and at each update the counter tells; nothing without a text.
void Show(GameTimeLimitCounter& counter);

}  // namespace TimeLimitText
