/*
 * Finds effect rows in the game-data factory's table and logs each request to play an effect. The
 * overload taking a draw size only logs, while the other generating methods also create a new
 * object and return it wrapped as a draw object.
 */
#include "battle/units/standins/ParticleResourceLoaderStandIn.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace {

// The log grows with each request until a static reset clears it, and its plain target pointers
// keep no battle object alive.
std::vector<ParticleResourceLoader::Played>& Log() {
  static auto* log = [] {
    auto* l = new std::vector<ParticleResourceLoader::Played>();
    engine::RegisterStaticReset([l] { l->clear(); });
    return l;
  }();
  return *log;
}

}  // namespace

const cEffectData* ParticleResourceLoader::GetLoadDataFromEffectId(int effectId) {
  const auto& table = GameDataFactory::Instance()->EffectInfoTable;
  // With no table the result is null rather than a crash, so callers must check before reading the
  // row.
  return table != nullptr ? table->GetDataFromEffectId(effectId) : nullptr;
}

const cEffectData* ParticleResourceLoader::GetLoadData(const std::string& effectName) {
  const auto& table = GameDataFactory::Instance()->EffectInfoTable;
  return table != nullptr ? table->GetData(std::string_view(effectName)) : nullptr;
}

void ParticleResourceLoader::Generate(int effectIndex, BattleObject* attachTarget, std::optional<int> drawSize) {
  Log().push_back({effectIndex, attachTarget, drawSize, {}, {}});
}

engine::Ref<GeneralDrawObject> ParticleResourceLoader::Generate(const std::string& effectName, BattleObject* attachTarget) {
  // Requests by name log index 0, so such an entry is identified by effectName instead.
  Log().push_back({0, attachTarget, std::nullopt, effectName, {}});
  return GeneralDrawObject::CreateGeneral(engine::GameObject::Create(effectName));
}

engine::Ref<GeneralDrawObject> ParticleResourceLoader::GenerateObject(int effectIndex, BattleObject* attachTarget) {
  // Here the index identifies the entry and the name stays blank; index 12 yields an object called
  // "effect_12".
  Log().push_back({effectIndex, attachTarget, std::nullopt, {}, {}});
  return GeneralDrawObject::CreateGeneral(engine::GameObject::Create("effect_" + std::to_string(effectIndex)));
}

engine::Ref<GeneralDrawObject> ParticleResourceLoader::Generate(const std::string& effectName, engine::Vector3 position) {
  Log().push_back({0, nullptr, std::nullopt, effectName, position});
  return GeneralDrawObject::CreateGeneral(engine::GameObject::Create(effectName));
}

const std::vector<ParticleResourceLoader::Played>& ParticleResourceLoader::PlayedStandIn() { return Log(); }
