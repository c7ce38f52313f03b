/*
 * Reads a controller from JSON text into the data an Animator plays, and looks states up by hash.
 * Parse checks while it reads: the first fault stops it with null and an error naming the
 * element's path, so callers get a complete controller or none. The order of reading matters,
 * because parameters come before the layers whose conditions name them, and a layer's states come
 * before its default state and transitions. Names are turned into indices and hashes on the way,
 * which spares the animator any string comparison while it steps.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/anim/JsonRead.h"
#include "engine/json/Json.h"

namespace engine {

using namespace media_json;

// Accepts the hash of either the short name or the full path and returns the first match, or -1.
int AnimatorLayerData::FindState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

namespace {

// The spelling must match exactly, capitals included, unlike the parameter types below. On false,
// out is left untouched.
bool ParseMode(const std::string& text, AnimatorConditionMode& out) {
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  for (const auto& [name, mode] : kModes)
    if (text == name) {
      out = mode;
      return true;
    }
  return false;
}

// Compares the names themselves rather than hashes. It sees just the states added so far, which
// the check for repeated states relies on.
int StateIndexByName(const AnimatorLayerData& layer, const std::string& name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view jsonText, std::string* error) {
  // Cleared first, so that after a success no message of an earlier call remains.
  if (error) error->clear();
  std::string local;
  // The helpers below get a real string to write to even when the caller wants no message.
  std::string* err = error ? error : &local;
  auto parsed = json::Parse(jsonText);
  if (!parsed.ok()) {
    Fail(err, "controller", parsed.error);
    return nullptr;
  }
  // root, and every array pointer taken from it below, refers into parsed, which has to live until
  // the end of the function.
  const Json& root = *parsed.value;
  if (!root.is_object()) {
    Fail(err, "controller", "must be an object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  if (!String(root, "name", c->name_, err, "controller")) return nullptr;

  const Json* params = nullptr;
  if (!Array(root, "parameters", params, err, "controller")) return nullptr;
  // Null here means that no array was given, which is allowed; an array of the wrong kind has
  // already returned above.
  if (params) {
    for (std::size_t i = 0; i < params->size(); ++i) {
      const Json& p = (*params)[i];
      const std::string path = "parameters[" + std::to_string(i) + "]";
      // The comma expression records the message and then returns null; the checks below use the
      // same form.
      if (!p.is_object()) return Fail(err, path, "must be an object"), nullptr;
      AnimatorParameter param;
      std::string type;
      if (!String(p, "name", param.name, err, path) || !String(p, "type", type, err, path)) return nullptr;
      if (param.name.empty()) return Fail(err, path, "needs a name"), nullptr;
      param.nameHash = Animator::StringToHash(param.name);
      // Serialised controllers name the kinds capitalised ("Trigger"), hand-written ones in lower case.
      std::string kind = type;
      // Converted through unsigned char because tolower is undefined for negative values. The
      // original spelling is kept in type for the error message.
      for (char& ch : kind) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (kind == "float") {
        param.type = AnimatorParameterType::Float;
        if (!Float(p, "default", param.defaultFloat, err, path)) return nullptr;
      } else if (kind == "int") {
        param.type = AnimatorParameterType::Int;
        if (!Int(p, "default", param.defaultInt, err, path)) return nullptr;
      } else if (kind == "bool") {
        param.type = AnimatorParameterType::Bool;
        if (!Bool(p, "default", param.defaultBool, err, path)) return nullptr;
      } else if (kind == "trigger") {
        // A trigger reads no default from the text.
        param.type = AnimatorParameterType::Trigger;
      } else {
        return Fail(err, path, "unknown type '" + type + "'"), nullptr;
      }
      c->parameters_.push_back(std::move(param));
    }
  }

  const Json* layers = nullptr;
  if (!Array(root, "layers", layers, err, "controller")) return nullptr;
  if (!layers || layers->empty()) return Fail(err, "controller", "needs at least one layer"), nullptr;
  for (std::size_t li = 0; li < layers->size(); ++li) {
    const Json& l = (*layers)[li];
    const std::string lpath = "layers[" + std::to_string(li) + "]";
    if (!l.is_object()) return Fail(err, lpath, "must be an object"), nullptr;
    AnimatorLayerData layer;
    // Set before the name is read, as the fallback. The name must be final before the states are
    // read, since their full path hashes contain it.
    layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
    if (!String(l, "name", layer.name, err, lpath)) return nullptr;
    const Json* states = nullptr;
    if (!Array(l, "states", states, err, lpath)) return nullptr;
    if (states) {
      for (std::size_t si = 0; si < states->size(); ++si) {
        const Json& s = (*states)[si];
        const std::string spath = lpath + ".states[" + std::to_string(si) + "]";
        if (!s.is_object()) return Fail(err, spath, "must be an object"), nullptr;
        AnimatorStateData st;
        if (!String(s, "name", st.name, err, spath) || !Float(s, "length", st.length, err, spath) ||
            !Bool(s, "loop", st.loop, err, spath) || !Float(s, "speed", st.speed, err, spath))
          return nullptr;
        if (st.name.empty()) return Fail(err, spath, "needs a name"), nullptr;
        // Zero is allowed: the animator treats such a state as over after one step forward.
        if (st.length < 0.f) return Fail(err, spath, "'length' must not be negative"), nullptr;
        // Names must be unique within a layer because the default state and the transitions refer
        // to states by name. Other layers may use the same name; the full path tells them apart.
        if (StateIndexByName(layer, st.name) >= 0) return Fail(err, spath, "repeats the state '" + st.name + "'"), nullptr;
        st.shortNameHash = Animator::StringToHash(st.name);
        // For a state "Run" in the unnamed first layer this hashes "Base Layer.Run".
        st.fullPathHash = Animator::StringToHash(layer.name + "." + st.name);
        const Json* events = nullptr;
        if (!Array(s, "events", events, err, spath)) return nullptr;
        if (events) {
          for (std::size_t ei = 0; ei < events->size(); ++ei) {
            const Json& e = (*events)[ei];
            const std::string epath = spath + ".events[" + std::to_string(ei) + "]";
            if (!e.is_object()) return Fail(err, epath, "must be an object"), nullptr;
            AnimationEvent ev;
            if (!String(e, "function", ev.functionName, err, epath) || !Float(e, "time", ev.time, err, epath) ||
                !Int(e, "int", ev.intParameter, err, epath) || !Float(e, "float", ev.floatParameter, err, epath) ||
                !String(e, "string", ev.stringParameter, err, epath))
              return nullptr;
            if (ev.functionName.empty()) return Fail(err, epath, "needs a function"), nullptr;
            // Event times are fractions of the state, both ends included: 0.5 in a state of 2
            // seconds lies one second in.
            if (ev.time < 0.f || ev.time > 1.f) return Fail(err, epath, "'time' must be within 0..1"), nullptr;
            st.events.push_back(std::move(ev));
          }
          // Puts the events in time order whatever their order in the text; being stable, the sort
          // keeps events with equal times in the order they were written.
          std::stable_sort(st.events.begin(), st.events.end(),
                           [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        layer.states.push_back(std::move(st));
      }
    }
    // The first state is the default unless one is named; -1 marks a layer without states.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    std::string def;
    if (!String(l, "defaultState", def, err, lpath)) return nullptr;
    // An empty name counts as not given and keeps the choice above, while a name that matches no
    // state is an error.
    if (!def.empty()) {
      layer.defaultState = StateIndexByName(layer, def);
      if (layer.defaultState < 0) return Fail(err, lpath, "unknown default state '" + def + "'"), nullptr;
    }

    const Json* transitions = nullptr;
    if (!Array(l, "transitions", transitions, err, lpath)) return nullptr;
    if (transitions) {
      for (std::size_t ti = 0; ti < transitions->size(); ++ti) {
        const Json& t = (*transitions)[ti];
        const std::string tpath = lpath + ".transitions[" + std::to_string(ti) + "]";
        if (!t.is_object()) return Fail(err, tpath, "must be an object"), nullptr;
        AnimatorTransition tr;
        // A transition without "from" leaves from any state. "to" has no such default: left out,
        // it stays empty, matches no state, as states need a name, and is rejected below.
        std::string from = "*", to;
        if (!String(t, "from", from, err, tpath) || !String(t, "to", to, err, tpath) ||
            !Float(t, "offset", tr.offset, err, tpath))
          return nullptr;
        // -1 stands both for any state and for a name not found, which is why the next check looks
        // at the text again.
        tr.fromState = from == "*" ? -1 : StateIndexByName(layer, from);
        if (from != "*" && tr.fromState < 0) return Fail(err, tpath, "unknown state '" + from + "'"), nullptr;
        tr.toState = StateIndexByName(layer, to);
        if (tr.toState < 0) return Fail(err, tpath, "unknown state '" + to + "'"), nullptr;
        // An explicit null counts as no exit time. The separate flag is needed because 0 is a
        // valid exit time. Values above 1 are accepted too: 2.5 in a looping state means two and a
        // half rounds.
        if (t.contains("exitTime") && !t["exitTime"].is_null()) {
          tr.hasExitTime = true;
          if (!Float(t, "exitTime", tr.exitTime, err, tpath)) return nullptr;
          if (tr.exitTime < 0.f) return Fail(err, tpath, "'exitTime' must not be negative"), nullptr;
        }
        const Json* conds = nullptr;
        if (!Array(t, "conditions", conds, err, tpath)) return nullptr;
        if (conds) {
          for (std::size_t ci = 0; ci < conds->size(); ++ci) {
            const Json& cj = (*conds)[ci];
            const std::string cpath = tpath + ".conditions[" + std::to_string(ci) + "]";
            if (!cj.is_object()) return Fail(err, cpath, "must be an object"), nullptr;
            AnimatorCondition cond;
            // A condition that gives just a parameter passes while that parameter is not zero or
            // false.
            std::string mode = "if";
            if (!String(cj, "parameter", cond.parameter, err, cpath) || !String(cj, "mode", mode, err, cpath) ||
                !Float(cj, "threshold", cond.threshold, err, cpath))
              return nullptr;
            if (!ParseMode(mode, cond.mode)) return Fail(err, cpath, "unknown mode '" + mode + "'"), nullptr;
            cond.parameterHash = Animator::StringToHash(cond.parameter);
            // Unknown parameters are refused here, since the animator treats a condition whose
            // parameter it cannot find as not met and the transition would never be taken. Mode
            // and type are not matched against each other, as the animator compares all types as
            // floats.
            auto p = std::find_if(c->parameters_.begin(), c->parameters_.end(),
                                  [&](const AnimatorParameter& x) { return x.nameHash == cond.parameterHash; });
            if (p == c->parameters_.end()) return Fail(err, cpath, "unknown parameter '" + cond.parameter + "'"), nullptr;
            tr.conditions.push_back(std::move(cond));
          }
        }
        // A transition that needs nothing would fire every frame.
        if (!tr.hasExitTime && tr.conditions.empty()) return Fail(err, tpath, "needs an exit time or a condition"), nullptr;
        // The order in the text is the priority: the animator takes the first transition that
        // holds.
        layer.transitions.push_back(std::move(tr));
      }
    }
    // Moving the layer is fine for its transitions and default state, because they hold indices
    // into the states, not pointers.
    c->layers_.push_back(std::move(layer));
  }
  return c;
}

}  // namespace engine
