#pragma once

// The notification kinds of the input layer; pages key their sender handlers by them.
enum class InputFunc : int {
  None = 0,
  Up = 1,
  Down = 2,
  Pushing = 3,
  Enter = 4,
  Exit = 5,
  Click = 6,
  LongClick = 7,
  Back = 8,
  LongClickMove = 9,
};
