#pragma once

namespace engine {

class Collider2D;

// Mix into a component to hear about trigger contacts of colliders on its GameObject:
//   class Area : public Behaviour, public TriggerReceiver2D { void OnTriggerEnter2D(Collider2D* other) override; };
// A contact exists while two taking-part colliders overlap and at least one is a trigger. Enter is
// reported at the fixed step that first finds the overlap; exit at the fixed step that finds it
// gone, or at once when either collider is disabled, deactivated or destroyed. `other` is valid
// for the call only. Disabled behaviours are not told.
class TriggerReceiver2D {
 public:
  virtual ~TriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
