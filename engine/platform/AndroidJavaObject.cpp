/*
 * Answers calls on Java objects and classes from handlers and settings instead of a Java runtime.
 * Invoke checks the reference, lets an injected failure go first, then takes the answer from a
 * handler or the configured tables, resolves argument cases and validates the result. Each call is
 * recorded, failed or not, in the state shared through S(). The As functions convert the answer
 * afterwards and mark the last record as failed on a mismatch, so a conversion has to follow its
 * own Invoke before another call is recorded.
 */
#include "engine/platform/AndroidJavaObject.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"

#include <limits>
#include <map>
#include <utility>

namespace engine::platform {
namespace {

// An empty className matches any class. remaining counts the failures left; a negative value never
// runs out.
struct FailRule {
  std::string member;
  std::string className;
  std::string message;
  int remaining = -1;
};

struct State {
  std::vector<AndroidCall> calls;
  std::optional<std::string> failNext;
  std::vector<FailRule> rules;
  std::map<std::pair<std::string, std::string>, AndroidBridge::Handler> handlers;
  int live = 0;
  // Bumped by each reset, so references from before a reset do not change the new count.
  std::uint64_t generation = 1;
};

struct JavaObjectState {
  State state;
  JavaObjectState() {
    RegisterStaticReset([this] {
      // The generation is saved before the state is replaced; otherwise it would fall back to 1
      // and old references would look current.
      auto next = state.generation + 1;
      state = State();
      state.generation = next;
    });
  }
};
State& S() { return ThreadStatic<JavaObjectState>().state; }

// Null or a non-object gives null, so lookups can be nested without checks in between. The result
// points into the given JSON and lasts no longer than it.
const nlohmann::json* Child(const nlohmann::json* node, const std::string& key) {
  if (node == nullptr || !node->is_object()) return nullptr;
  auto it = node->find(key);
  return it == node->end() ? nullptr : &*it;
}

const nlohmann::json* AndroidSettings(const char* part) { return Settings::Current().FindJson(part); }

const nlohmann::json* ConfiguredObject(const std::string& id) {
  return Child(AndroidSettings(PlatformSettings::AndroidObjects), id);
}

bool IsStatic(eAndroidCallKind kind) { return kind == eAndroidCallKind::GetStatic || kind == eAndroidCallKind::CallStatic; }

bool IsField(eAndroidCallKind kind) { return kind == eAndroidCallKind::GetStatic || kind == eAndroidCallKind::Get; }

// Records the call before throwing, so failed calls appear in Calls() too.
[[noreturn]] void Fail(AndroidCall call, const std::string& message) {
  call.failed = true;
  call.error = message;
  S().calls.push_back(std::move(call));
  throw AndroidJavaException(message);
}

// Marks the call just recorded as failed when its answer cannot become the asked type.
[[noreturn]] void Mismatch(const std::string& member, const char* wanted, const nlohmann::json& answer) {
  std::string message = "java.lang.NoSuchMethodError: " + member + " does not give " + wanted +
                        " (configured: " + std::string(answer.type_name()) + ")";
  // Invoke has already recorded this call as successful, so that record is corrected instead of
  // adding a second one.
  auto& calls = S().calls;
  if (!calls.empty()) {
    calls.back().failed = true;
    calls.back().error = message;
  }
  throw AndroidJavaException(message);
}

std::optional<std::string> Injected(const std::string& className, const std::string& member) {
  auto& s = S();
  // The one-shot failure hits whatever call comes next and is cleared by being taken; rules are
  // not used up by it.
  if (s.failNext) return std::exchange(s.failNext, std::nullopt);
  for (auto it = s.rules.begin(); it != s.rules.end(); ++it) {
    if (it->member != member || (!it->className.empty() && it->className != className)) continue;
    // Copied first, because erasing the rule destroys its message. With remaining 2, the first
    // match leaves 1 and the second removes the rule. Only the first matching rule is charged.
    std::string message = it->message;
    if (it->remaining > 0 && --it->remaining == 0) s.rules.erase(it);
    return message;
  }
  return std::nullopt;
}

}  // namespace

AndroidJavaObject::AndroidJavaObject(std::string className, std::string objectId)
    : className_(std::move(className)), objectId_(std::move(objectId)), generation_(S().generation) {
  // Class references come through this constructor as well and are counted.
  ++S().live;
}

AndroidJavaObject::~AndroidJavaObject() { Release(); }

// The live count stays as it is: the reference changes hands. A moved-from string has no
// guaranteed content, so the names are cleared to keep the source's destructor from counting down.
AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : className_(std::move(other.className_)),
      objectId_(std::move(other.objectId_)),
      generation_(other.generation_),
      disposed_(other.disposed_) {
  other.className_.clear();
  other.objectId_.clear();
  other.disposed_ = false;
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
  // Self-assignment would otherwise release the reference it is meant to keep.
  if (this != &other) {
    // Must come before generation_ is overwritten, as Release uses it to decide whether the old
    // reference still counts.
    Release();
    className_ = std::move(other.className_);
    objectId_ = std::move(other.objectId_);
    generation_ = other.generation_;
    disposed_ = other.disposed_;
    other.className_.clear();
    other.objectId_.clear();
    other.disposed_ = false;
  }
  return *this;
}

void AndroidJavaObject::Release() {
  // disposed_ makes a second release harmless, so Dispose followed by the destructor lowers the
  // count once.
  if (!IsNull() && !disposed_ && generation_ == S().generation) --S().live;
  if (!IsNull()) disposed_ = true;
}

void AndroidJavaObject::Dispose() { Release(); }

nlohmann::json AndroidJavaObject::Invoke(eAndroidCallKind kind, const std::string& member, nlohmann::json args) const {
  AndroidCall call;
  call.kind = kind;
  call.className = className_;
  call.objectId = IsStatic(kind) ? std::string() : objectId_;
  call.member = member;
  call.args = std::move(args);
  // Built up front, because call is moved away by the failure paths that still need this text.
  const std::string where = className_ + "." + member;

  if (disposed_) Fail(std::move(call), "java.lang.IllegalStateException: " + where + " on a released reference");
  if (IsNull()) Fail(std::move(call), "java.lang.NullPointerException: " + member + " on a null reference");
  // Injected failures come after the reference checks, so a call on a released or null reference
  // does not use one up.
  if (auto injected = Injected(className_, member)) Fail(std::move(call), *injected);

  const char* missing = IsField(kind) ? "java.lang.NoSuchFieldError: " : "java.lang.NoSuchMethodError: ";
  // An instance call through a class reference has no object to answer it; owner stays null below
  // and the member is reported as missing.
  const bool instanceOnClass = !IsStatic(kind) && objectId_.empty();
  nlohmann::json answer;
  auto& handlers = S().handlers;
  auto handler = handlers.find({className_, member});
  // Handlers serve methods only, static or not, and take precedence over the settings.
  if (!IsField(kind) && !instanceOnClass && handler != handlers.end()) {
    try {
      answer = handler->second(call.args);
    } catch (const AndroidJavaException& e) {
      Fail(std::move(call), e.what());
    } catch (const std::exception& e) {
      Fail(std::move(call), std::string("java.lang.RuntimeException: ") + e.what());
    }
  } else {
    const nlohmann::json* owner = nullptr;
    if (IsStatic(kind)) {
      owner = Child(AndroidSettings(PlatformSettings::AndroidClasses), className_);
    } else if (!instanceOnClass) {
      owner = ConfiguredObject(objectId_);
    }
    const char* table = kind == eAndroidCallKind::GetStatic    ? "staticFields"
                        : kind == eAndroidCallKind::CallStatic ? "staticMethods"
                        : kind == eAndroidCallKind::Get        ? "fields"
                                                               : "methods";
    const nlohmann::json* configured = Child(Child(owner, table), member);
    // A null pointer means the member is not configured. A configured JSON null is a valid answer
    // and passes.
    if (configured == nullptr) Fail(std::move(call), missing + where);
    answer = *configured;
  }

  if (answer.is_object() && answer.contains("cases")) {
    const auto& cases = answer["cases"];
    if (!cases.is_array()) Fail(std::move(call), "java.lang.RuntimeException: malformed answer of " + where);
    std::optional<nlohmann::json> chosen;
    // The first case whose args equal the whole argument value wins. With a case for [1] returning
    // "a" and the default "b", [1] gives "a" and [2] gives "b".
    for (const auto& c : cases) {
      if (c.is_object() && c.contains("args") && c.contains("returns") && c["args"] == call.args) {
        chosen = c["returns"];
        break;
      }
    }
    if (!chosen && answer.contains("default")) chosen = answer["default"];
    if (!chosen) {
      Fail(std::move(call), "java.lang.IllegalArgumentException: no answer of " + where + " for these arguments");
    }
    // chosen holds its own copy, so replacing answer does not destroy the value being moved.
    answer = std::move(*chosen);
  }
  if (answer.is_object()) {
    const auto id = answer.find("object");
    // An object answer may hold nothing but a string id under "object"; AsObject relies on this.
    if (answer.size() != 1 || id == answer.end() || !id->is_string()) {
      Fail(std::move(call), "java.lang.RuntimeException: malformed answer of " + where);
    }
    if (ConfiguredObject(id->get<std::string>()) == nullptr) {
      Fail(std::move(call), "java.lang.RuntimeException: " + where + " names an unknown object");
    }
  } else if (answer.is_array() || answer.is_binary()) {
    Fail(std::move(call), "java.lang.RuntimeException: malformed answer of " + where);
  }
  // Recorded only once the answer is valid, since Fail has recorded the other outcomes. Calls made
  // by a handler itself therefore come earlier in the list.
  S().calls.push_back(std::move(call));
  return answer;
}

bool AndroidJavaObject::AsBool(const nlohmann::json& answer, const std::string& member) {
  if (!answer.is_boolean()) Mismatch(member, "a boolean", answer);
  return answer.get<bool>();
}

int AndroidJavaObject::AsInt(const nlohmann::json& answer, const std::string& member) {
  std::int64_t value = AsInt64(answer, member);
  // 3000000000 passes as a long but exceeds the largest 32-bit int, so it is a mismatch rather
  // than a cut-off value.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Mismatch(member, "an int", answer);
  }
  return static_cast<int>(value);
}

std::int64_t AndroidJavaObject::AsInt64(const nlohmann::json& answer, const std::string& member) {
  // Tested first because is_number_integer is also true for unsigned numbers, and one above the
  // int64 maximum would turn negative in the conversion.
  if (answer.is_number_unsigned()) {
    auto value = answer.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Mismatch(member, "a long", answer);
    return static_cast<std::int64_t>(value);
  }
  // A floating-point answer is refused even when it is whole, such as 2.0.
  if (!answer.is_number_integer()) Mismatch(member, "an integer", answer);
  return answer.get<std::int64_t>();
}

double AndroidJavaObject::AsDouble(const nlohmann::json& answer, const std::string& member) {
  // Integers are accepted here and converted.
  if (!answer.is_number()) Mismatch(member, "a number", answer);
  return answer.get<double>();
}

std::optional<std::string> AndroidJavaObject::AsString(const nlohmann::json& answer, const std::string& member) {
  // A null answer becomes nullopt and so stays distinct from an empty string.
  if (answer.is_null()) return std::nullopt;
  if (!answer.is_string()) Mismatch(member, "a string", answer);
  return answer.get<std::string>();
}

AndroidJavaObject AndroidJavaObject::AsObject(const nlohmann::json& answer, const std::string& member) {
  if (answer.is_null()) return AndroidJavaObject();
  if (!answer.is_object()) Mismatch(member, "an object", answer);
  // Relies on Invoke's validation: the key exists and holds a string.
  std::string id = answer["object"].get<std::string>();
  const nlohmann::json* configured = ConfiguredObject(id);
  const nlohmann::json* cls = Child(configured, "class");
  // A missing, empty or non-string class falls back to the root class.
  std::string className = (cls != nullptr && cls->is_string() && !cls->get<std::string>().empty())
                              ? cls->get<std::string>()
                              : std::string("java.lang.Object");
  return AndroidJavaObject(std::move(className), std::move(id));
}

namespace {

// A class is known if the settings list it or some handler names it. This runs before the base
// constructor, so a failure leaves the live count untouched.
const std::string& KnownClass(const std::string& className) {
  bool known = Child(AndroidSettings(PlatformSettings::AndroidClasses), className) != nullptr;
  for (const auto& entry : S().handlers) known = known || entry.first.first == className;
  if (className.empty() || !known) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
  return className;
}

}  // namespace

// The empty object id is what marks a class reference.
AndroidJavaClass::AndroidJavaClass(const std::string& className) : AndroidJavaObject(KnownClass(className), std::string()) {}

void AndroidBridge::SetHandler(const std::string& className, const std::string& method, Handler handler) {
  // An empty handler removes the entry, and the settings answer again.
  if (handler) {
    S().handlers[{className, method}] = std::move(handler);
  } else {
    S().handlers.erase({className, method});
  }
}

void AndroidBridge::FailNextCall(std::string message) { S().failNext = std::move(message); }

void AndroidBridge::FailCalls(std::string member, std::string message, int times, std::string className) {
  // A rule stored with 0 would never count down and so would fail calls without end.
  if (times == 0) return;
  S().rules.push_back({std::move(member), std::move(className), std::move(message), times});
}

void AndroidBridge::ClearFailures() {
  S().failNext.reset();
  S().rules.clear();
}

// Refers to the live list, which grows with later calls; copy it to keep a snapshot.
const std::vector<AndroidCall>& AndroidBridge::Calls() { return S().calls; }

int AndroidBridge::LiveObjectCount() { return S().live; }

}  // namespace engine::platform
