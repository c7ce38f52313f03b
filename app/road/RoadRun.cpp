#include "RoadRun.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "RoadAccount.h"
#include "RoadChecks.h"
#include "RoadDriver.h"
#include "RoadHomeButtons.h"
#include "RoadPurchase.h"
#include "RoadStuck.h"
#include "RoadTour.h"
#include "account/mirror/UserData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "battle/stage/commands/BattleDeployScript.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/stage/statehash/BattleHashFile.h"
#include "battle/stage/statehash/BattleStateHash.h"
#include "battle/units/players/PlayerManager.h"
#include "boardgame/core/cSugorokuGame.h"
#include "boardgame/scene/SugorokuScene.h"
#include "boot/BootScenes.h"
#include "boot/ClientWiring.h"
#include "boot/cInit.h"
#include "boot/title/TitleAccountSummary.h"
#include "boot/title/TitleScene.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckViewPageIndividual.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/ErrorLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/net/HttpOpenCalls.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ButtonPress.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/ILocalDataRepository.h"
#include "foundation/save/cSaveUtl.h"
#include "gacha/GachaStateController.h"
#include "gacha/cGachaStateData.h"
#include "gacha/result/cGachaResult.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/cFooter.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "masterdata/quest/eQuestCategory.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "quest/pages/entrance/cQuestStatePageEntrance.h"
#include "quest/result/WindowPageResultSummary.h"
#include "server/access/ServerAccessManager.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "shop/list/cShopListItemBase.h"
#include "shop/top/ShopStateController.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/DialogMonitor.h"
#include "unit/box/cUnitStatePageUnitSelect.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/growth/cPopupUnitLevelUp.h"

#ifdef PAV_HAVE_DEVSERVER
#include "devserver/LocalServer.h"
#endif

namespace {

using Outcome = RoadDriver::Outcome;
using Clock = std::chrono::steady_clock;

std::optional<eQuestCategory> CategoryNamed(const std::string& name) {
  static const std::pair<const char*, eQuestCategory> kNames[] = {{"story", eQuestCategory::StoryNormal},
                                                                  {"hard", eQuestCategory::StoryHard},
                                                                  {"daily", eQuestCategory::Daily},
                                                                  {"event", eQuestCategory::Event},
                                                                  {"boss", eQuestCategory::BossChallenge}};
  for (const auto& [n, category] : kNames)
    if (name == n) return category;
  return std::nullopt;
}

// What the road's operations share during one run.
class RoadContext {
 public:
  explicit RoadContext(const RoadOptions& options) : m_options(options) {}

  void Echo(const char* format, const std::string& text) const {
    if (!m_options.echo) return;
    std::printf(format, engine::Time::frameCount(), text.c_str());
    std::fflush(stdout);
  }

  // ": gold 1000, ..." for the day the sheet stamped, from its day rows; empty when none are loaded.
  static std::string DayRewards(const ServerData::LoginBonusStatus& status) {
    const cLoginBonus* sheet = LoginBonusDataBase::Instance()->GetTableData(status.sheet_id);
    if (sheet == nullptr) return {};
    std::string line;
    for (const cLoginBonusCell& day : LoginBonusDataBase::Instance()->GetCellData(sheet->table_id).dayData) {
      if (day.day != status.progress) continue;
      for (const cReward& reward : day.rewards.Rewards())
        line += (line.empty() ? " (" : ", ") + reward.Name() + " " + std::to_string(reward.Count());
    }
    return line.empty() ? line : line + ")";
  }

  void Install(RoadDriver& driver) {
    // The title screens as a player taps them, to the home scene: every touch the title waits
    // for, but the logo and the movie, which end by themselves.
    driver.AddOperation("title", [this](const std::string&, std::string*) {
      if (HomeScene::Arrived()) return Outcome::Done;
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (title == nullptr || title->WaitingFor().empty()) return Outcome::Wait;
      const std::string target = title->WaitingFor();
      if (target != "logo" && target != "movie") {
        Echo("client: frame %d: touch %s\n", target);
        title->Touch(target);
      }
      return Outcome::Wait;
    });
    // One touch of the title screens (logo, sound, movie, title, download) or a title-page button.
    driver.AddOperation("touch", [](const std::string& target, std::string*) {
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (title == nullptr) return Outcome::Wait;
      if (TitleScene::IsButtonName(target)) return title->Press(target) ? Outcome::Done : Outcome::Wait;
      if (title->WaitingFor() != target) return Outcome::Wait;
      title->Touch(target);
      return Outcome::Done;
    });
    // The home scene showing a state at rest (Home when none is named).
    driver.AddOperation("home", [this](const std::string& state, std::string* why) {
      engine::Ref<HomeScene> home = HomeScene::Current();
      if (home == nullptr || home->GetStateManager() == nullptr || !m_homeShown) return Outcome::Wait;
      const auto& manager = home->GetStateManager();
      const std::string want = state.empty() ? "Home" : state;
      *why = "the home scene shows " + home->Describe();
      if (manager->IsChanging() || home->Describe().find("state " + want) == std::string::npos) return Outcome::Wait;
      if (home->Footer() != nullptr && !home->Footer()->IsLightSettled()) return Outcome::Wait;  // its light too
      return Outcome::Done;
    });
    // A window closing: done once no active object of that name or path is left.
    driver.AddOperation("gone", [](const std::string& name, std::string* why) {
      if (name.empty()) {
        *why = "gone needs an object name";
        return Outcome::Fail;
      }
      if (engine::GameObject::Find(name) == nullptr) return Outcome::Done;
      *why = name + " is still shown";
      return Outcome::Wait;
    });
    // The device's back key, tapped once (down this frame, up the next).
    driver.AddOperation("back", [](const std::string&, std::string*) {
      engine::Input::TapKey(engine::KeyCode::Escape);
      return Outcome::Done;
    });
    // What a script may press now, one line (a help for those who write scripts).
    driver.AddOperation("buttons", [this](const std::string&, std::string*) {
      std::string line;
      for (const std::string& path : engine::ButtonPress::PressablePaths()) line += " " + path;
      Echo("client: frame %d: buttons:%s\n", line.empty() ? std::string(" none") : line);
      return Outcome::Done;
    });
    driver.AddOperation("summary", [this](const std::string& which, std::string*) {
      const std::string line = RoadAccount::Summary();
      (which == "after" ? m_after : m_before) = line;
      Echo("client: frame %d: account %s\n", which + ": " + line);
      return Outcome::Done;
    });
    // The login bonus of the day, once the home scene shows its first state: a sheet the server
    // stamped shows its page, which the player closes with its skip button; then the line says
    // whether this run asked the server and what it stamped.
    driver.AddOperation("loginbonus", [this](const std::string&, std::string* why) {
      if (!m_homeShown) return Outcome::Wait;
      const std::shared_ptr<UserData>& user = UserData::Instance();
      std::vector<ServerData::LoginBonusStatus> stamped;
      std::vector<ServerData::LoginBonusStatus> taken;
      if (user != nullptr) {
        for (const auto& [id, status] : user->LoginBonusState.Stamps())
          (status.prev_progress < status.progress ? stamped : taken).push_back(status);
      }
      if (engine::Ref<WindowLoginBonusPage> page = engine::FindObjectOfType<WindowLoginBonusPage>()) {
        m_loginBonusPageSeen = true;
        const std::string skip = page->gameObject()->name() + "/Skip";
        *why = "the login-bonus page stays open (" + skip + ")";
        engine::ButtonPress::Press(skip);
        return Outcome::Wait;
      }
      if (!stamped.empty() && !m_loginBonusPageSeen) {
        *why = "the login-bonus page of sheet " + std::to_string(stamped.front().sheet_id) + " does not show";
        return Outcome::Wait;
      }
      auto sheetName = [](int id) {
        const cLoginBonus* row = LoginBonusDataBase::Instance()->GetTableData(id);
        return row != nullptr && !row->name.empty() ? " \"" + row->name + "\"" : std::string();
      };
      std::string line = "login bonus of the day: ";
      if (m_loginBonusAsks)
        line += m_loginBonusAsks() > 0 ? "asked the server, " : "not asked (checked earlier this game day), ";
      std::string parts;
      for (const auto& status : stamped) {
        parts += std::string(parts.empty() ? "" : "; ") + "stamped day " + std::to_string(status.progress) + " of sheet " +
                 std::to_string(status.sheet_id) + sheetName(status.sheet_id) + DayRewards(status);
      }
      for (const auto& status : taken) {
        parts += std::string(parts.empty() ? "" : "; ") + "already taken today: sheet " + std::to_string(status.sheet_id) +
                 sheetName(status.sheet_id) + " at day " + std::to_string(status.progress);
      }
      line += parts.empty() ? std::string("no sheet") : parts;
      if (m_loginBonusPageSeen) line += "; its page closed with Skip";
      m_loginBonus = line;
      Echo("client: frame %d: %s\n", line);
      return Outcome::Done;
    });
    // The entrance's button of the category, pressed as a player presses it.
    driver.AddOperation("quest.category", [](const std::string& name, std::string* why) {
      const std::optional<eQuestCategory> category = CategoryNamed(name);
      if (!category) {
        *why = "no quest category \"" + name + "\"";
        return Outcome::Fail;
      }
      auto page = engine::FindObjectOfType<cQuestStatePageEntrance>();
      if (page == nullptr || !page->HasSelectPanelEvent()) return Outcome::Wait;
      engine::Ref<engine::Button> button = page->CategoryButton(*category);
      if (button == nullptr) {
        *why = "the entrance has no button for \"" + name + "\"";
        return Outcome::Fail;
      }
      if (!engine::ButtonPress::Press(button)) {
        *why = "the entrance's \"" + name + "\" button cannot be pressed now";
        return Outcome::Wait;
      }
      return Outcome::Done;
    });
    // The quest's row (or the selected one's, else the first) of the open quest page's list,
    // tapped as a player taps it; the row opens the quest's detail window.
    driver.AddOperation("quest.open", [](const std::string& id, std::string* why) {
      const int wanted = id.empty() ? 0 : std::atoi(id.c_str());
      for (const engine::Ref<cQuestStatePageBase>& page : engine::FindObjectsOfType<cQuestStatePageBase>()) {
        if (page == nullptr || page->m_scrollView == nullptr || page->Quests().empty() || page->IsStartClosing()) continue;
        std::optional<QuestData> quest = page->SelectedQuest();
        if (wanted > 0 || !quest) {
          quest.reset();
          for (const QuestData& listed : page->Quests())
            if (wanted == 0 ? !quest : listed.Id() == wanted) quest = listed;
        }
        if (!quest) {
          *why = "the quest page does not list the quest " + id;
          return Outcome::Wait;
        }
        engine::Ref<cQuestContent> row = page->m_scrollView->FindQuestContent(*quest);
        if (row == nullptr || !engine::ButtonPress::Press(row->m_button)) {
          *why = "the row of the quest " + std::to_string(quest->Id()) + " cannot be pressed now";
          return Outcome::Wait;
        }
        return Outcome::Done;
      }
      *why = "no quest page lists quests";
      return Outcome::Wait;
    });
    // A slot of the sortie window's deck, tapped as a player taps it: its empty frame, or the
    // unit's icon when it holds one; either opens the unit pick page.
    driver.AddOperation("deck.slot", [](const std::string& slot, std::string* why) {
      auto deck = engine::FindObjectOfType<HomeDeckViewController>();
      if (deck == nullptr || deck->StateData() == nullptr) return Outcome::Wait;
      const std::string base = "Quest_StandbySortie/Slots/Slot" + slot;
      if (engine::ButtonPress::Press(base + "/Empty") || engine::ButtonPress::Press(base + "/Icon")) return Outcome::Done;
      *why = "slot " + slot + " of the sortie window's deck shows no button";
      return Outcome::Wait;
    });
    // A unit of the pick page's list, by its instance id (the list's first without one), tapped as
    // its icon would be.
    driver.AddOperation("deck.unit", [](const std::string& id, std::string* why) {
      auto page = engine::FindObjectOfType<cDeckViewPageIndividual>();
      if (page == nullptr || page->m_scrollView == nullptr) return Outcome::Wait;
      const int wanted = id.empty() ? 0 : std::atoi(id.c_str());
      for (const cIconKeysDataPtr& icon : page->m_scrollView->IconKeysDatas()) {
        const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
        if (unit == nullptr || unit->Id <= 0 || (wanted > 0 && unit->Id != wanted)) continue;
        page->IconSelect(icon);
        return Outcome::Done;
      }
      *why = "the pick page lists " + std::to_string(page->m_scrollView->IconKeysDatas().size()) + " icons";
      return Outcome::Wait;
    });
    // The draw of the first open gacha (or the one named) asked of the gacha state, which opens its
    // confirmation, for an enclosure without a page template (the road presses the page's button).
    driver.AddOperation("gacha.draw", [](const std::string& id, std::string* why) {
      auto state = engine::FindObjectOfType<GachaStateController>();
      if (state == nullptr) return Outcome::Wait;
      for (const cGachaEnclosureDataGroup* group : GachaDataBase::Instance()->GetEnclosures(false)) {
        for (const cGachaEnclosureData& gacha : group->enclosure) {
          if (!id.empty() && gacha.id != id) continue;
          state->DrawGacha(gacha, 1, gacha.GetBgm());
          return Outcome::Done;
        }
      }
      *why = "no open gacha" + (id.empty() ? std::string() : " \"" + id + "\"");
      return Outcome::Fail;
    });
    // The draw's result page: its prizes as the answer gave them, a unit new to the box or a
    // duplicate marked, the same prizes counted together.
    driver.AddOperation("gacha.result", [this](const std::string&, std::string* why) {
      auto page = engine::FindObjectOfType<cGachaResult>();
      if (page == nullptr || page->StateData() == nullptr) {
        *why = "no gacha result page";
        return Outcome::Wait;
      }
      std::vector<std::pair<std::string, int>> shown;
      for (const auto& prize : page->StateData()->gachaDataArray) {
        if (prize == nullptr || prize->GachaData == nullptr) continue;
        const std::string name = prize->GachaData->IconName() + (prize->IsNew   ? " (new)"
                                                                 : prize->IsDup ? " (duplicate)"
                                                                                : "");
        auto same = std::find_if(shown.begin(), shown.end(), [&name](const auto& s) { return s.first == name; });
        if (same == shown.end()) {
          shown.emplace_back(name, 1);
        } else {
          ++same->second;
        }
      }
      std::string line = std::to_string(page->StateData()->gachaDataArray.size()) + " prizes:";
      for (const auto& [name, count] : shown) line += " " + name + (count > 1 ? " x" + std::to_string(count) : "") + ",";
      if (line.back() == ',') line.pop_back();
      m_gacha = line;
      Echo("client: frame %d: gacha: %s\n", m_gacha);
      return Outcome::Done;
    });
    // A product of the shop's open list, by its shop id: its row's purchase button tapped as a
    // player taps it, which opens the product's exchange window.
    driver.AddOperation("shop.exchange", [this](const std::string& id, std::string* why) {
      if (engine::FindObjectOfType<ShopStateController>() == nullptr) return Outcome::Wait;
      const int shopId = std::atoi(id.c_str());
      if (shopId <= 0) {
        *why = "no shop product \"" + id + "\"";
        return Outcome::Fail;
      }
      if (m_exchangeOpened) {
        *why = "the exchange window of product " + id + " does not open";
        if (engine::FindObjectOfType<WindowExchangeDetail>() == nullptr) return Outcome::Wait;
        m_exchangeOpened = false;
        m_exchangeProduct = id;
        m_heldBefore = RoadAccount::Hold();
        return Outcome::Done;
      }
      *why = "no list of the shop shows product " + id;
      for (const engine::Ref<cShopListItemBase>& row : engine::FindObjectsOfType<cShopListItemBase>()) {
        if (row == nullptr || row->ShopKey() != shopId) continue;
        if (engine::ButtonPress::Press(engine::RefCast<engine::Button>(row->m_purchaseButton))) m_exchangeOpened = true;
        break;
      }
      return Outcome::Wait;
    });
    // The exchange answered: its window closes once the server has taken it.
    driver.AddOperation("shop.done", [this](const std::string&, std::string* why) {
      auto window = engine::FindObjectOfType<WindowExchangeDetail>();
      if (window == nullptr) {
        m_exchange = "product " + m_exchangeProduct + ": " + RoadAccount::Changes(m_heldBefore, RoadAccount::Hold());
        Echo("client: frame %d: exchange: %s\n", m_exchange);
        return Outcome::Done;
      }
      *why = "the exchange window stays open" +
             (window->LastToast().empty() ? std::string() : ", saying \"" + window->LastToast() + "\"");
      return Outcome::Wait;
    });
    // The unit box's template has no grid yet: the unit (by instance id, the list's first
    // without one) is tapped as its icon would be, once to select it and once more to open its
    // detail window.
    driver.AddOperation("unit.open", [this](const std::string& id, std::string* why) {
      if (engine::FindObjectOfType<HomeWindowPageUnitDetailRework>() != nullptr) {
        m_unitOpening = false;
        m_unitBefore = RoadAccount::Unit(m_unitId);
        m_heldBefore = RoadAccount::Hold();
        return Outcome::Done;
      }
      *why = "the unit detail window does not open";
      if (m_unitOpening) return Outcome::Wait;
      auto page = engine::FindObjectOfType<cUnitStatePageUnitSelect>();
      if (page == nullptr) {
        *why = "no unit box page";
        return Outcome::Wait;
      }
      const int wanted = id.empty() ? 0 : std::atoi(id.c_str());
      const std::vector<cIconKeysDataPtr> icons = page->UpdateIconData();
      for (const cIconKeysDataPtr& icon : icons) {
        const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
        if (unit == nullptr || unit->Id <= 0 || (wanted > 0 && unit->Id != wanted)) continue;
        if (page->SelectedId(cUnitStatePageUnitSelect::TabType::Unit) != unit->Id) page->DoSelectIcon(icon);
        page->DoSelectIcon(icon);
        m_unitOpening = true;
        m_unitId = unit->Id;
        return Outcome::Wait;
      }
      *why = "the unit box lists " + std::to_string(icons.size()) + " icons";
      return Outcome::Wait;
    });
    // The level-up was sent: done once the server answered and the popup showed the result.
    driver.AddOperation("growth.done", [this](const std::string&, std::string* why) {
      auto popup = engine::FindObjectOfType<cPopupUnitLevelUp>();
      if (popup == nullptr) {
        *why = "no level-up popup";
        return Outcome::Wait;
      }
      const auto& sequence = popup->ResultSequence();
      if (sequence != nullptr && !sequence->IsRunning()) {
        // Before -> after of the unit's line, and what the feeding used.
        const std::string after = RoadAccount::Unit(m_unitId);
        m_levelUp = (m_unitBefore.empty() ? after : m_unitBefore + " -> " + after.substr(after.find(" level ") + 1)) +
                    "; used " + RoadAccount::Changes(m_heldBefore, RoadAccount::Hold());
        Echo("client: frame %d: level-up: %s\n", m_levelUp);
        return Outcome::Done;
      }
      *why = sequence == nullptr ? "the level-up has not been answered (" + std::to_string(popup->UseingMaterials().size()) +
                                       " materials chosen)"
                                 : "the level-up result still shows";
      return Outcome::Wait;
    });
    // The result's summary page: what the server's answer gave, as the page holds it (the
    // rewards by kind and the player's level before and after).
    driver.AddOperation("result", [this](const std::string&, std::string* why) {
      auto page = engine::FindObjectOfType<WindowPageResultSummary>();
      if (page == nullptr || page->Data() == nullptr) {
        *why = "no result summary page";
        return Outcome::Wait;
      }
      const cResultData& data = *page->Data();
      static const char* kKinds[] = {"none", "first clear", "first complete", "drop", "clear"};
      std::string line;
      for (const auto& [kind, items] : data.GetRewardsWithType()) {
        const int k = static_cast<int>(kind);
        for (const auto& item : items)
          line += std::string(line.empty() ? "" : ", ") + (k >= 0 && k < 5 ? kKinds[k] : "other") + " " + item.rid + " " +
                  std::to_string(item.count);
      }
      const std::shared_ptr<UserData>& user = UserData::Instance();
      const int level = user != nullptr ? user->Level() : 0;
      // The answer's regular rewards beside the listed ones.
      std::string regular;
      if (data.Res != nullptr) {
        regular = "gold " + std::to_string(data.Res->gold) + ", player experience " + std::to_string(data.Res->rank_exp) +
                  ", unit experience " + std::to_string(data.Res->unit_exp) + "; ";
      }
      m_result = regular + "rewards " + (line.empty() ? std::string("none") : line) + "; player level " +
                 std::to_string(data.BeforeLevel) + " -> " + std::to_string(level);
      Echo("client: frame %d: result: %s\n", m_result);
      return Outcome::Done;
    });
    // The battle played by the scripted player: the sample quest's deploys, issued through the
    // command layer as ticks pass; done when the battle ended.
    driver.AddOperation("battle", [this](const std::string& script, std::string* why) { return Battle(script, why); });
    // The home's open-board-game state, as the home's board-game button enters it: the stage
    // select (or the nothing-open popup) opens through the home's own neighbours.
    driver.AddOperation("boardgame.open", [this](const std::string&, std::string* why) {
      engine::Ref<HomeScene> home = HomeScene::Current();
      if (home == nullptr || home->GetStateManager() == nullptr || !m_homeShown || home->GetStateManager()->IsChanging()) {
        *why = "the home scene is not at rest";
        return Outcome::Wait;
      }
      HomeScene::ChangeHomeState(
          std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenSugoroku));
      return Outcome::Done;
    });
    // One throw of the board game's dice through its button, once the game waits for it; done when
    // the turn is over (the game waits again, or it ended). A battle the server put on the way is
    // fought as the road's battle is: its sortie pressed, the scripted player's deploys and skills.
    driver.AddOperation("boardgame.roll", [this](const std::string&, std::string* why) { return BoardRoll(why); });
  }

  Outcome Battle(const std::string& scriptText, std::string* why) {
    engine::Ref<GameScene> scene = GameScene::Find();
    if (scene == nullptr) {
      if (m_battleSeen) return Outcome::Done;
      return Outcome::Wait;
    }
    if (!m_battleSeen) {
      m_battleSeen = true;
      // "DEPLOYS [skills]": the deploys, and with "skills" each deployed unit's skill tapped as
      // soon as it is ready.
      std::string deploys = scriptText;
      const auto space = deploys.find(' ');
      m_useSkills = false;
      if (space != std::string::npos) {
        m_useSkills = deploys.substr(space + 1) == "skills";
        if (!m_useSkills) {
          *why = "the battle takes its deploys and \"skills\", not \"" + deploys.substr(space + 1) + "\"";
          return Outcome::Fail;
        }
        deploys.resize(space);
      }
      if (deploys == "skills") {
        m_useSkills = true;
        deploys.clear();
      }
      const auto script = BattleDeployScript::Parse(deploys.empty() ? BattleDeployScript::SampleScript : deploys);
      if (!script) {
        *why = "the deploys \"" + scriptText + "\" cannot be read";
        return Outcome::Fail;
      }
      m_deploys = *script;
      m_nextDeploy = 0;
      m_tappedSkills.clear();
      m_lastTick = -1;
      // The quest start has taken its stamina by now.
      const std::shared_ptr<UserData>& user = UserData::Instance();
      m_staminaAtBattle = user != nullptr ? std::optional<int>(user->StaminaLevel.Stamina()) : std::nullopt;
      Echo("client: frame %d: battle: %s\n",
           "the scripted player takes the field; stamina " +
               (m_staminaAtBattle ? std::to_string(*m_staminaAtBattle) : std::string("?")));
    }
    const eGamePhase phase = scene->Phase();
    GameSystem& system = *GameSystem::Instance();
    const int now = system.GameTime();
    // Hashed from the battle's set-up on, as the headless runner hashes its replay.
    if (now != m_lastTick && now >= 0 && phase != eGamePhase::None) {
      m_lastTick = now;
      m_hashes.push_back({now, BattleStateHash::Now()});
      if (now % 300 == 0)
        Echo("client: frame %d: battle: %s\n", "tick " + std::to_string(now) + ", core life " +
                                                   std::to_string(system.CoreLife()) + ", kills " +
                                                   std::to_string(system.KillCount()));
    }
    // Deploys go after the hash, before the next frame, as the headless runner issues them: a
    // replay then sees the same state at every tick.
    if (phase == eGamePhase::Main && now != m_issuedTick) {
      CountTappedSkills();
      m_issuedTick = now;
      BattleDeployScript::Issue(m_deploys, &m_nextDeploy, now);
      // Queued as the deploys and the HUD's skill button are: the next tick call carries the taps
      // out at its start, where the record's replay carries them out.
      if (m_useSkills) {
        for (const auto& unit : PlayerManager::Instance()->GetBattleObjects()) {
          if (unit == nullptr || unit->IsSkillActivated()) continue;
          if (GameCmdExecuter::Instance()->QueueExecutePlayerSkill(unit.get())) m_tappedSkills.push_back(unit);
        }
      }
    }
    if (phase != eGamePhase::Victory && phase != eGamePhase::Defeat) return Outcome::Wait;
    CountTappedSkills();
    m_battleEnd = static_cast<int>(phase);
    m_kills = system.KillCount();
    Echo("client: frame %d: battle: %s\n",
         std::string(phase == eGamePhase::Victory ? "victory" : "defeat") + " after " + std::to_string(m_lastTick) +
             " ticks, " + std::to_string(*m_kills) + " kills, rating " + std::to_string(system.GetEvaluation()) +
             ", core life " + std::to_string(system.CoreLife()) + ", skills used " + std::to_string(m_skillsUsed));
    if (!KeepRecord(system)) {
      *why = "the battle record " + m_options.recordPath + " cannot be written";
      return Outcome::Fail;
    }
    if (phase != eGamePhase::Victory) {
      *why = "the battle was lost";
      return Outcome::Fail;
    }
    return Outcome::Done;
  }

  // The taps of the last issued tick whose skill has started since (a tap on a unit that is not
  // ready starts nothing).
  void CountTappedSkills() {
    for (const engine::Ref<Player>& unit : m_tappedSkills) {
      if (unit == nullptr || !unit->IsSkillActivated()) continue;
      ++m_skillsUsed;
      Echo("client: frame %d: battle: %s\n", "a unit's skill at tick " + std::to_string(m_issuedTick));
    }
    m_tappedSkills.clear();
  }

  Outcome BoardRoll(std::string* why) {
    engine::Ref<SugorokuScene> board = engine::FindObjectOfType<SugorokuScene>();
    const std::shared_ptr<cSugorokuGame> game = board != nullptr ? board->Game() : nullptr;
    if (!m_boardRolled) {
      if (game == nullptr || !game->IsWaitCommand()) {
        *why = game == nullptr ? "no board game"
                               : "the board game is in phase " + std::to_string(static_cast<int>(game->Phase()));
        return Outcome::Wait;
      }
      m_boardCell = CellNumber(*game);
      m_boardThrows = game->Context()->DicePlayCount();
      if (!engine::ButtonPress::Press("DiceButton")) {
        *why = "the dice button cannot be pressed";
        return Outcome::Wait;
      }
      m_boardRolled = true;
      m_boardBattle = false;
      return Outcome::Wait;
    }
    // A battle of the board: the sortie windows' buttons, then the fight.
    if (GameScene::Find() != nullptr || m_boardBattle) {
      if (!m_boardBattle) {
        m_boardBattle = true;
        m_battleSeen = false;
        m_skillsUsed = 0;
        m_tappedSkills.clear();
        m_hashes.clear();
      }
      if (GameScene::Find() != nullptr || !m_battleSeen) {
        const Outcome fought = Battle("skills", why);
        if (fought == Outcome::Fail) return fought;
        if (fought == Outcome::Wait && GameScene::Find() != nullptr) return Outcome::Wait;
      }
    }
    if (game == nullptr) {
      for (const char* button : {"QuestDetail_Sugoroku/Window/SortieButton", "Quest_StandbySortie_Sugoroku/SortieButton"})
        if (engine::ButtonPress::Press(button)) return Outcome::Wait;
      *why = "the board game is not shown";
      return Outcome::Wait;
    }
    for (const char* button : {"QuestDetail_Sugoroku/Window/SortieButton", "Quest_StandbySortie_Sugoroku/SortieButton"})
      if (engine::ButtonPress::Press(button)) return Outcome::Wait;
    // The pages a cell opens on the way, closed as the player closes them once they show.
    for (const char* button : {"Sugoroku_CellSummaryStepReward/Window/CloseButton",
                               "Sugoroku_CellSummary/Window/CloseButton", "Sugoroku_MapClearView/Window/NextButton"})
      if (engine::ButtonPress::Press(button)) {
        Echo("client: frame %d: boardgame: %s\n", std::string("pressed ") + button);
        return Outcome::Wait;
      }
    const eSugorokuPhase phase = game->Phase();
    // A fork: the player takes the first arrow the board shows.
    if (phase == eSugorokuPhase::SelectBranch && engine::ButtonPress::Press("BranchSelector/Arrow")) {
      ++m_boardBranches;
      return Outcome::Wait;
    }
    const bool over = phase == eSugorokuPhase::Result || phase == eSugorokuPhase::GameOver;
    if (!over && !(game->IsWaitCommand() && game->Context()->DicePlayCount() > m_boardThrows)) {
      *why = "the turn goes on (phase " + std::to_string(static_cast<int>(game->Phase())) + ")";
      return Outcome::Wait;
    }
    m_boardRolled = false;
    ++m_boardTurns;
    const int cell = CellNumber(*game);
    std::string line = "turn " + std::to_string(m_boardTurns) + ": cell " + std::to_string(m_boardCell) + " -> " +
                       std::to_string(cell) + ", dice left " + std::to_string(game->Context()->DiceCount());
    if (m_boardBranches > 0) line += ", " + std::to_string(m_boardBranches) + " fork(s) taken by the first arrow";
    m_boardBranches = 0;
    if (m_boardBattle) line += ", a battle fought";
    if (over) line += ", the game is over";
    Echo("client: frame %d: boardgame: %s\n", line);
    m_boardGame += (m_boardGame.empty() ? "" : "; ") + line;
    return Outcome::Done;
  }

  static int CellNumber(const cSugorokuGame& game) {
    const auto* cell = game.Context() != nullptr ? game.Context()->CurrentCellData() : nullptr;
    return cell != nullptr ? cell->cell_number : 0;
  }

  bool KeepRecord(GameSystem& system) {
    if (m_options.recordPath.empty()) return true;
    BattleRunResult result;
    result.loaded = true;
    result.end = m_battleEnd ? std::optional<eGamePhase>(static_cast<eGamePhase>(*m_battleEnd)) : std::nullopt;
    result.rating = system.GetEvaluation();
    result.kills = system.KillCount();
    result.ticks = std::max(0, m_lastTick);
    result.coreLife = system.CoreLife();
    result.seed = GameRecorder::Instance()->Seed();
    result.hashes = m_hashes;
    result.digest = BattleStateHash::Digest(m_hashes);
    const std::string record = GameRecorder::Instance()->Export();
    BattleHashFile::RunOptions world;
#ifdef PAV_HAVE_DEVSERVER
    // The embedded stand-in serves the sample world alone; named here, the replay plays in it
    // rather than in the runner's default, whose reference tables redefine the sample cards' skills.
    if (m_options.server.empty())
      world.emplace_back("--data-dir", std::filesystem::absolute(devserver::LocalServerOptions{}.sampleAssets).string());
#endif
    // Each replaced whole, so a run killed meanwhile leaves no cut record behind.
    if (!engine::WriteFileAtomically(m_options.recordPath, record).empty()) return false;
    if (!engine::WriteFileAtomically(m_options.recordPath + ".hashes", BattleHashFile::Write(result, world)).empty())
      return false;
    Echo("client: frame %d: battle record kept in %s\n", m_options.recordPath);
    return true;
  }

  // How often the server was asked for the login bonus this run, when the server tells.
  void SetLoginBonusAsks(std::function<std::size_t()> asks) { m_loginBonusAsks = std::move(asks); }
  // The home scene told what it shows once its first state was entered.
  void SetHomeShown(bool shown) { m_homeShown = shown; }
  bool HomeShown() const { return m_homeShown; }
  const std::string& Before() const { return m_before; }
  const std::string& After() const { return m_after; }
  const std::string& LoginBonus() const { return m_loginBonus; }
  const std::string& ResultLine() const { return m_result; }
  const std::string& Exchange() const { return m_exchange; }
  const std::string& Gacha() const { return m_gacha; }
  const std::string& LevelUp() const { return m_levelUp; }
  const std::string& BoardGame() const { return m_boardGame; }
  const std::optional<int>& BattleEnd() const { return m_battleEnd; }
  const std::optional<int>& Kills() const { return m_kills; }
  const std::optional<int>& StaminaAtBattle() const { return m_staminaAtBattle; }

 private:
  const RoadOptions& m_options;
  std::string m_before;
  std::string m_after;
  bool m_battleSeen = false;
  bool m_homeShown = false;
  bool m_exchangeOpened = false;
  std::function<std::size_t()> m_loginBonusAsks;
  std::string m_loginBonus;
  std::string m_result;
  std::string m_exchange;
  std::string m_gacha;
  std::string m_exchangeProduct;
  std::string m_levelUp;
  std::string m_unitBefore;
  int m_unitId = 0;
  RoadAccount::Holdings m_heldBefore;
  bool m_loginBonusPageSeen = false;
  bool m_unitOpening = false;
  bool m_boardRolled = false;
  bool m_boardBattle = false;
  int m_boardCell = 0;
  int m_boardThrows = 0;
  int m_boardTurns = 0;
  int m_boardBranches = 0;
  std::string m_boardGame;
  bool m_useSkills = false;
  int m_skillsUsed = 0;
  std::vector<engine::Ref<Player>> m_tappedSkills;
  std::optional<int> m_kills;
  std::optional<int> m_staminaAtBattle;
  std::vector<BattleDeployScript::Deploy> m_deploys;
  std::size_t m_nextDeploy = 0;
  int m_issuedTick = -1;
  int m_lastTick = -1;
  std::vector<BattleTickHash> m_hashes;
  std::optional<int> m_battleEnd;
};

}  // namespace

RoadResult RoadRun::Run(const RoadOptions& options) {
  RoadResult result;
  const Clock::time_point started = Clock::now();
  auto fail = [&result](int code, std::string why) {
    engine::WriteErrorLine("client: " + why);
    result.exitCode = code;
    result.failure = std::move(why);
    return result;
  };
  const bool echo = options.echo;
  auto say = [echo](const std::string& line) {
    if (echo) std::printf("client: %s\n", line.c_str());
  };
  try {
    engine::Settings::SetCurrent(engine::Settings::LoadFile(options.settingsPath));
  } catch (const std::exception& e) {
    return fail(2, "cannot read settings " + options.settingsPath + ": " + e.what());
  }
  say("settings " + options.settingsPath);

  RoadDriver driver;
  RoadContext context(options);
  context.Install(driver);
  RoadPurchase::Install(driver, [&context](const std::string& line) { context.Echo("client: frame %d: %s\n", line); });
  RoadTour::Install(
      driver, [&context] { return context.HomeShown(); },
      [&context](const std::string& line) { context.Echo("client: frame %d: %s\n", line); });
  {
    std::string text = options.scriptText;
    if (text.empty() && options.scriptPath == RoadTour::Name) text = RoadTour::Script();
    if (text.empty() && !options.scriptPath.empty()) {
      std::ifstream in(options.scriptPath);
      if (!in) return fail(2, "cannot read the touch script " + options.scriptPath);
      std::stringstream all;
      all << in.rdbuf();
      text = all.str();
    }
    const bool ownScript = !text.empty() || !options.scriptPath.empty();
    if (!ownScript) text = RoadDriver::DefaultScript();
    std::istringstream in(text);
    std::string error;
    auto steps = RoadDriver::Parse(in, driver.Verbs(), &error);
    if (!steps) return fail(2, "--script " + options.scriptPath + ": " + error);
    if (ownScript && steps->empty())
      return fail(2,
                  "--script " + options.scriptPath + ": holds no step (one a line: stage NAME, press PATH or an operation)");
    if (const std::string why = RoadChecks::UntilProblem(options.until, *steps); !why.empty()) return fail(2, why);
    driver.SetSteps(std::move(*steps));
  }

  if (!options.recordPath.empty()) {
    if (const std::string why = RoadChecks::RecordProblem(options.recordPath); !why.empty()) return fail(2, why);
  }
  std::optional<RoadChecks::TemporaryDataDir> temporary;
  if (options.dataDir.empty()) temporary.emplace();
  const std::filesystem::path data = temporary ? temporary->path() : options.dataDir;
  if (data.empty())
    return fail(2, "cannot make a temporary data directory in " + std::filesystem::temp_directory_path().string());
  if (const std::string why = RoadChecks::DataDirProblem(data); !why.empty()) return fail(2, why);
  engine::Application::SetPersistentDataPath(data.string());
  say("data directory " + data.string());

  std::string server = options.server;
  std::string assetsUrl = options.assets;
#ifdef PAV_HAVE_DEVSERVER
  std::unique_ptr<devserver::LocalServer> local;
  if (server.empty()) {
    devserver::LocalServerOptions serverOptions;
    serverOptions.dataDir = data / "devserver";
    serverOptions.settingsFile = options.settingsPath;
    local = std::make_unique<devserver::LocalServer>(serverOptions);
    const bool started = local->Start();
    for (const auto& warning : local->Warnings()) engine::WriteErrorLine("client: local server: " + warning);
    if (!started) {
      std::string why = "the local server did not start";
      for (const auto& e : local->Errors()) why += "; " + e;
      return fail(1, why);
    }
    for (const auto& line : local->Report()) say("local server: " + line);
    server = local->BaseUrl();
    assetsUrl = local->AssetsUrl();
    say("local stand-in server on " + server);
    if (options.onServer) options.onServer(*local);
    devserver::LocalServer* asked = local.get();
    context.SetLoginBonusAsks([asked] { return asked->Server().Log().Count("POST", "/api/loginbonus/get"); });
  }
#endif
  if (!server.empty()) {
    // The stand-in server's layout: the platform store beside the API, the assets under /assets/.
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (assetsUrl.empty()) assetsUrl = server + "/assets/";
    engine::Settings settings = engine::Settings::Current();
    settings.Overlay(nlohmann::json{{"server", {{"apiBaseUrl", server}}}});
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", assetsUrl}}}});
    settings.Overlay(nlohmann::json{{"platform", {{"storeBaseUrl", server}}}});
    engine::Settings::SetCurrent(settings);
    say("asset host " + assetsUrl);
  }
  say("game server " + server);
  std::string movieUrl;
  if (!assetsUrl.empty()) {
    std::string host = assetsUrl;
    while (!host.empty() && host.back() == '/') host.pop_back();
    movieUrl = host + TitleScene::MovieFile;
  }

  engine::Debug::SetEcho(echo);
  engine::EngineRuntime::Install();
  // What the embedded asset host answers for the opening movie: a clip of two seconds.
  if (!movieUrl.empty()) engine::VideoPlayer::RegisterUrl(movieUrl, 2.0);

  // Scene changes are printed here, not through the engine log, which the start-up switches off.
  int sceneChanges = 0;
  engine::SceneManager::sceneLoaded().Add([&sceneChanges, &context](engine::Scene scene, engine::LoadSceneMode mode) {
    ++sceneChanges;
    context.Echo("client: frame %d: %s\n", "scene \"" + scene.name() + "\" loaded (" +
                                               (mode == engine::LoadSceneMode::Single ? "single" : "additive") + ")");
  });
  ClientWiring wiring;
  if (!wiring.Install(engine::Settings::Current())) return fail(2, "the game server " + server + " cannot be used");
  std::size_t calls = 0;
  wiring.Link().Services()->OnCall = [&context, &calls](const std::string& call) {
    ++calls;
    context.Echo("client: frame %d:   call %s\n", call);
  };
  // Every dialog the player would see, errors included; the engine log is off after start-up.
  DialogMonitor::SetListener([&context, &result](const DialogMonitor::Dialog& dialog) {
    const std::string line = RoadStuck::Describe(dialog);
    result.dialogs.push_back(line);
    context.Echo("client: frame %d: %s\n", line);
  });
  RoadStuck stuck;
  TitleScene::SetStageListener([&context, &stuck](const std::string& stage) {
    stuck.TitleShows(stage);
    context.Echo("client: frame %d: title: %s\n", stage);
  });
  std::string arrival;
  HomeScene::SetArrivalListener([&](const std::string& s) {
    if (!result.homeReached) result.secondsToHome = std::chrono::duration<double>(Clock::now() - started).count();
    result.homeReached = true;
    arrival = s;
    context.Echo("client: frame %d: home scene reached; %s\n", s);
  });
  HomeScene::SetShownListener([&context](const std::string& s) {
    context.SetHomeShown(true);
    context.Echo("client: frame %d: %s\n", s);
  });
  // A new home scene is shown afresh.
  engine::SceneManager::sceneUnloaded().Add([&context](engine::Scene) { context.SetHomeShown(false); });
  driver.SetStageListener([echo](const std::string& stage) {
    if (echo) std::printf("stage: %s\n", stage.c_str());
  });
  driver.SetStepListener([&context](const RoadDriver::Step& step) {
    if (step.verb != "stage" && step.verb != "summary")
      context.Echo("client: frame %d: %s\n", step.verb + " " + step.argument);
  });
  // A request just asked for starts on the next frame, and its connecting cover with it: a tap in
  // between would act on a screen whose change the server has not answered yet.
  driver.SetPause([] {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    return access != nullptr && access->RunningCount() == 0 && access->WaitingCount() > 0;
  });
  // --until: the road stops before the stage after the one asked for begins.
  if (!options.until.empty()) {
    driver.SetHold([&driver, &options](const RoadDriver::Step& step) {
      return step.verb == "stage" && driver.Stage() == options.until;
    });
  }
  BootScenes::Register();
  if (!engine::SceneManager::LoadScene("boot")) return fail(1, "the boot scene did not load");
  cInit::Bootstrap();
  if (engine::Application::isQuitRequested()) say("start-up check failed; quitting");
  if (options.log) engine::Application::SetLogEnabled(true);

  const double frameSeconds = 1.0 / 30.0;
  int ran = 0;
  std::string stuckReason;
  while (ran < options.frames && !engine::Application::isQuitRequested() && RoadChecks::StopSignal() == 0) {
    const bool serverBusy = engine::net::HttpOpenCalls() > 0;
    engine::PlayerLoop::RunFrame(frameSeconds);
    wiring.Poll();
    ++ran;
    driver.Frame();
    if (driver.Failed() || driver.Finished() || driver.Held()) break;
    if (auto why =
            stuck.Frame(driver.Current(), driver.Waiting(), frameSeconds, serverBusy || engine::net::HttpOpenCalls() > 0)) {
      stuckReason = std::move(*why);
      break;
    }
    // The server answers in real time: give it a moment only while a call (API or download) waits.
    if (engine::net::HttpOpenCalls() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // A road that stops (at its end or at --until) first lets the calls already asked for be answered:
  // a grant or a save the server has not answered yet would otherwise wait for the next start.
  if (driver.Finished() || driver.Held()) {
    const auto callsPending = [] {
      engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
      const bool queued = access != nullptr && (access->RunningCount() > 0 || access->WaitingCount() > 0);
      return queued || engine::net::HttpOpenCalls() > 0;
    };
    const auto settleUntil = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (callsPending() && ran < options.frames && std::chrono::steady_clock::now() < settleUntil &&
           !engine::Application::isQuitRequested() && RoadChecks::StopSignal() == 0) {
      engine::PlayerLoop::RunFrame(frameSeconds);
      wiring.Poll();
      ++ran;
      if (engine::net::HttpOpenCalls() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  result.frames = ran;
  result.stages = driver.Stages();
  result.before = context.Before();
  result.after = context.After();
  result.loginBonus = context.LoginBonus();
  result.rewards = context.ResultLine();
  result.exchange = context.Exchange();
  result.gacha = context.Gacha();
  result.levelUp = context.LevelUp();
  result.battleEnd = context.BattleEnd();
  result.kills = context.Kills();
  result.staminaAtBattle = context.StaminaAtBattle();
  result.finished = driver.Finished() || (driver.Held() && !driver.Failed());
  result.secondsToEnd = std::chrono::duration<double>(Clock::now() - started).count();
  if (!driver.Finished() && echo) {
    std::string line;
    for (const std::string& path : engine::ButtonPress::PressablePaths()) line += " " + path;
    say("buttons that could be pressed:" + (line.empty() ? std::string(" none") : line));
  }
  if (driver.Failed()) {
    result.failure = driver.Failure() + "; " + RoadStuck::OpenDialogs();
  } else if (RoadChecks::StopSignal() != 0) {
    result.failure = "stopped by signal " + std::to_string(RoadChecks::StopSignal()) + " (" +
                     (RoadChecks::StopSignal() == SIGINT ? "SIGINT" : "SIGTERM") + ")";
    result.exitCode = 128 + RoadChecks::StopSignal();
  } else if (!stuckReason.empty()) {
    result.failure = stuckReason;
  } else if (!result.finished) {
    result.failure =
        "the road stopped after " + std::to_string(ran) + " frames (--frames) at " +
        (driver.Current() != nullptr ? driver.Current()->verb + " " + driver.Current()->argument : std::string("?")) +
        (driver.Waiting().empty() ? std::string() : ": " + driver.Waiting()) + "; " + RoadStuck::OpenDialogs();
  }
  // Saves that were lost fail the run however it went, and are named first: they may be why it stopped.
  if (const std::string failures = cSaveUtl::Repository().WriteFailures(); !failures.empty())
    result.failure = "--data-dir " + data.string() + ": " + failures + (result.failure.empty() ? "" : "; " + result.failure);
#ifdef PAV_HAVE_DEVSERVER
  result.requests = local ? local->Server().Log().Entries().size() : 0;
  if (local) local->Stop();
  const bool served = local != nullptr;
#else
  const bool served = false;
#endif
  // The embedded server counts every request it served; another server's count is not known here,
  // only the API calls this client made.
  say("summary: " + std::to_string(ran) + " frames, " + std::to_string(engine::Time::time()) + " s of game time, " +
      std::to_string(sceneChanges) + " scene loads, " +
      (served ? std::to_string(result.requests) + " server requests" : std::to_string(calls) + " API calls"));
  if (!arrival.empty()) say("account loaded: " + arrival);
  if (engine::Ref<HomeScene> home = HomeScene::Current()) say(home->Describe());
  if (const std::string buttons = RoadHomeButtonsLine(); !buttons.empty()) say(buttons);
  // What the road was given on the way, as each step printed it.
  if (!result.loginBonus.empty()) say(result.loginBonus);
  if (!result.rewards.empty()) say("result: " + result.rewards);
  if (!result.gacha.empty()) say("gacha: " + result.gacha);
  if (!result.exchange.empty()) say("exchange: " + result.exchange);
  if (!result.levelUp.empty()) say("level-up: " + result.levelUp);
  if (!result.before.empty()) say("account before: " + result.before);
  if (!result.after.empty()) say("account after:  " + result.after);
  if (!result.failure.empty()) {
    engine::WriteErrorLine("client: the road did not end: " + result.failure);
    if (result.exitCode == 0) result.exitCode = 1;
  }
  if (engine::Application::exitCode() != 0 && result.exitCode == 0) result.exitCode = engine::Application::exitCode();
  return result;
}
