#pragma once

// Bonus-pass state. Holds nothing yet: the issue that fills this state replaces the type.
class BonusPassState {
 public:

};
