/*
 * Fills a unit's profile panel from battle data and loads its small figure. The id-based set-up
 * resolves an owned unit into battle data and passes it to the other overload, which does all the
 * drawing. That overload takes the fade parts from the figure holder before it starts the load,
 * because the load's callback binds the arriving model to them. Fading therefore has an effect
 * only after a set-up that found a director on the holder. Each widget is tested before use, so a
 * template may carry any subset of them.
 */
#include "unit/detail/cUnitParamView.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PictureBookData.h"
#include "account/units/GameDataFactory.h"
#include "battle/stage/map/layout/cSummonPointTypeExpand.h"
#include "masterdata/battle/cDamageCalcTypeExpand.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, int value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void cUnitParamView::Setup(int unitIndex, int orderInLayer) {
  if (gameObject() == nullptr) return;
  // Set on both paths, so a panel hidden by an earlier -1 reappears for the next unit.
  gameObject()->SetActive(unitIndex != -1);
  if (unitIndex == -1) return;
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(unitIndex);
  // The panel is already active here, so an id that matches no owned unit leaves it visible with
  // its earlier contents.
  if (owned == nullptr) return;
  // The load handle is dropped on this path; a caller that has to wait for the figure uses the
  // other overload.
  Setup(GameDataBuilders::CreatePlayerData(owned.get(), false), orderInLayer);
}

std::optional<engine::RoutineHandle> cUnitParamView::Setup(std::shared_ptr<PlayerData> selectUnitData, int orderInLayer) {
  if (selectUnitData == nullptr) return std::nullopt;
  const PlayerData& unit = *selectUnitData;
  const auto pictureBook = PictureBookData::GetPictureBookData(unit.PictureTextId());
  std::optional<engine::RoutineHandle> loading;
  if (m_unitView != nullptr) {
    // Taken afresh at each set-up. A holder without a director leaves the reference null, and
    // fading then does nothing.
    m_sdFadeAnimation = m_unitView->GetComponent<engine::PlayableDirector>();
    m_sdFadeColorSetter = m_unitView->GetComponent<cSkeletonColorFadeSetter>();
    loading = LoadAtTheEndOfDrawPlayer(unit.Id(), m_unitView->transform(), orderInLayer);
    // Keeps the canvas one step above the figure: with an order of 10 the figure gets 10 and the
    // canvas 11.
    if (uiCanvas != nullptr) uiCanvas->SetSortingOrder(orderInLayer + 1);
  }
  if (m_rarity != nullptr) m_rarity->SetSprite(GameDataFactory::Instance()->GetRarity(unit.Rarity()).GetLogoPath());
  if (m_attrIcon != nullptr && unit.Attribute() != nullptr) m_attrIcon->SetSprite(unit.Attribute()->GetTypeIconPath());
  if (m_summonType != nullptr) m_summonType->SetSprite(cSummonPointTypeExpand::GetIconPath(unit.SummonType()));

  if (m_expBar != nullptr) {
    // At the maximum level the bar is drawn full whatever the experience rate says; below it, a
    // rate of 25 scales the bar to 0.25.
    const float rate = unit.IsLevelMax() ? 100.f : unit.GetNowExpRate();
    m_expBar->transform()->SetLocalScale(engine::Vector3{rate / 100.f, 1.f, 1.f});
  }
  if (m_unitName != nullptr) m_unitName->SetText(IsSeparateNameAndRase ? unit.Name() : unit.FullName());
  if (m_className != nullptr) m_className->SetText(unit.JobName());
  if (m_classDesc != nullptr) m_classDesc->SetText(unit.JobText());
  if (m_tribeName != nullptr) m_tribeName->SetText(unit.Nickname());
  if (m_atkType != nullptr) {
    m_atkType->SetText(
        cMessageExpand::GetMessage(eMessage::UNIT_ATTACK_TYPE_TITLE, {cDamageCalcTypeExpand::GetHitTypeText(unit.HitType())})
            .message());
  }

  // Both branches set the same three widgets, so a panel reused for another unit never keeps the
  // marks of the previous one. A widget switched in one branch has to be switched back in the
  // other.
  if (unit.IsLevelMax()) {
    if (m_nextLevel != nullptr) m_nextLevel->gameObject()->SetActive(false);
    if (m_nextLevelTitle != nullptr) m_nextLevelTitle->SetText("");
    if (m_maxLevelBeforeText != nullptr) m_maxLevelBeforeText->SetActive(true);
  } else {
    if (m_nextLevel != nullptr) {
      m_nextLevel->gameObject()->SetActive(true);
      m_nextLevel->SetText(std::to_string(unit.NextLevelExp()));
    }
    if (m_nextLevelTitle != nullptr)
      m_nextLevelTitle->SetText(cMessageExpand::GetMessage(eMessage::UNIT_NEXT_TEXT).message());
    if (m_maxLevelBeforeText != nullptr) m_maxLevelBeforeText->SetActive(false);
  }
  if (m_level != nullptr) {
    // Written as level and maximum together; the level-up view overwrites this label with the bare
    // level.
    m_level->SetText(cMessageExpand::GetMessage(eMessage::COMMON_SLASH_NUMBER, {unit.Level(), unit.MaxLevel()}).message());
  }

  Write(m_evolRank, unit.Rank());
  Write(m_blockNum, unit.BlockNum());
  Write(m_hp, unit.Life());
  Write(m_atk, unit.Power());
  Write(m_def, unit.Defense());
  Write(m_regist, unit.MagicDefense());
  Write(m_range, unit.DrawRange());
  Write(m_agility, unit.AttackSpeed());
  Write(m_rigidity, unit.AttackInterval());
  Write(m_cost, unit.Cost());
  Write(m_targetNum, unit.TargetNum());

  if (m_ClassIconRoot != nullptr) {
    // Icons are chosen by object name: a JobSystemId of 7 shows the child called Icon7 and hides
    // its siblings. If no child has that name, all of them are hidden.
    const std::string shown = "Icon" + std::to_string(unit.JobSystemId());
    for (int i = 0; i < m_ClassIconRoot->transform()->childCount(); ++i) {
      engine::Transform* child = m_ClassIconRoot->transform()->GetChild(i);
      if (child != nullptr) child->gameObject()->SetActive(child->gameObject()->name() == shown);
    }
  }
  if (m_unitDesc != nullptr && pictureBook) m_unitDesc->SetText(pictureBook->Text);
  // Only token data carries this time, hence the cast; for other units the label is left as it
  // was.
  if (const auto* token = dynamic_cast<const TokenData*>(&unit); token != nullptr && m_activeTime != nullptr) {
    m_activeTime->SetText(std::to_string(token->TokenBaseData().time));
  }
  // Empty when there is no figure holder; otherwise the caller decides whether to wait for the
  // load.
  return loading;
}

engine::RoutineHandle cUnitParamView::LoadAtTheEndOfDrawPlayer(int unitIndex,
                                                               engine::Ref<engine::Transform> unitObjectParent,
                                                               int orderInLayer) {
  // The previous figure goes before the next one loads.
  for (int i = unitObjectParent->childCount(); i > 0; --i) {
    // Walks from the last child down, so the remaining indexes stay valid whether or not a
    // destroyed child leaves the list at once.
    if (engine::Transform* child = unitObjectParent->GetChild(i - 1)) engine::Destroy(child->gameObject());
  }
  // The model is delivered through a callback, so the panel is captured as a reference and tested
  // there, together with the model and both fade parts, before anything is bound.
  engine::Ref<cUnitParamView> self(this);
  return GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
      unitIndex, unitObjectParent, orderInLayer, [self](engine::Ref<engine::GameObject> model) {
        // The fade track drives the model that has just arrived.
        if (self == nullptr || model == nullptr || self->m_sdFadeAnimation == nullptr) return;
        if (self->m_sdFadeColorSetter == nullptr) return;
        self->m_sdFadeAnimation->SetGenericBinding(self->m_sdFadeColorSetter->m_trackName, model);
      });
}

void cUnitParamView::FadeUnitView(engine::Color startColor, engine::Color endColor) {
  if (m_sdFadeAnimation == nullptr) return;
  // Stopped first, so that the new colours are in place before the track plays again.
  m_sdFadeAnimation->Stop();
  if (m_sdFadeColorSetter != nullptr) m_sdFadeColorSetter->SetFadeColor(startColor, endColor);
  m_sdFadeAnimation->Play();
}

void cUnitParamView::OnCloned(const engine::CloneMap& map) {
  m_unitView = map(m_unitView);
  m_rarity = map(m_rarity);
  m_summonType = map(m_summonType);
  m_attrIcon = map(m_attrIcon);
  for (auto* label :
       {&m_unitName, &m_unitDesc, &m_className, &m_classDesc, &m_tribeName, &m_atkType, &m_nextLevel, &m_nextLevelTitle,
        &m_level,    &m_evolRank, &m_blockNum,  &m_range,     &m_regist,    &m_hp,      &m_atk,       &m_def,
        &m_agility,  &m_rigidity, &m_targetNum, &m_cost,      &m_activeTime}) {
    *label = map(*label);
  }
  m_expBar = map(m_expBar);
  m_maxLevelBeforeText = map(m_maxLevelBeforeText);
  uiCanvas = map(uiCanvas);
  m_ClassIconRoot = map(m_ClassIconRoot);
  // Both fade parts are remapped too, since a panel cloned after a set-up already holds them.
  m_sdFadeAnimation = map(m_sdFadeAnimation);
  m_sdFadeColorSetter = map(m_sdFadeColorSetter);
}
