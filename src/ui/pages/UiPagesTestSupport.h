#pragma once

// Test helpers: a world with the built-in resources, the page types registered, the cover, page
// and input managers, the shipped adjunct templates and a Main canvas; buttons pressed by path.

#include <filesystem>
#include <initializer_list>
#include <string>
#include "engine/testing/SourceRoot.h"

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

namespace uipages_test {

inline std::filesystem::path ResourceRoot() { return engine::testing::SourceRoot() / "data" / "resources"; }

// The page side of a world: the built-in resources, the page types, the cover, page and input
// managers and a canvas that every given parent type opens under. Tests whose world is made
// elsewhere (a table or growth world) install it into theirs.
struct PageManagers {
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<WindowPageManager> pages;
  engine::Ref<InputManager> input;
  engine::Ref<engine::Canvas> main;
};

inline PageManagers InstallPageManagers(std::initializer_list<WindowPageManager::ParentType> parents) {
  engine::Resources::SetRoot(ResourceRoot());
  // What the runtime installs: asynchronous loads complete on the next frame.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  RegisterUiPageTemplateTypes();
  PageManagers m;
  m.covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  m.pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
  m.input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  m.main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
  for (WindowPageManager::ParentType parent : parents) m.pages->SetPageParent(parent, m.main->transform());
  return m;
}

struct PageWorld {
  engine::testing::World world;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<WindowPageManager> pages;
  engine::Ref<InputManager> input;
  engine::Ref<engine::Canvas> main;

  PageWorld() {
    const PageManagers m = InstallPageManagers({WindowPageManager::ParentType::Main});
    covers = m.covers;
    pages = m.pages;
    input = m.input;
    main = m.main;
    using A = WindowPageAdjunctBase;
    pages->SetAdjunctObjects({
        {A::PanelBack, false, cPageTemplateLoader::Preload("UI/Common/Adjunct_PanelBack.prefab")},
        {A::BackButton, true, cPageTemplateLoader::Preload("UI/Common/Adjunct_BackButton.prefab")},
        {A::HeaderTitle, true, cPageTemplateLoader::Preload("UI/Common/Adjunct_HeaderTitle.prefab")},
    });
  }

  // Loads a message table with these rows through a table manager of its own.
  void LoadMessages(std::vector<cMessageData> rows) {
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cMessageDataTable table;
    table.table = std::move(rows);
    source->AddTable("message_data.asset", table);
    pav::database::DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->PreloadBeforeTitle());
    world.StepUntil([&] { return !runner->IsRunning(); }, 200);
  }

  // Steps frames until nothing opens, closes or animates any more.
  // Templates arrive and queued steps run a few frames after the call.
  void Settle(int maxFrames = 200) {
    world.Step(3);
    world.StepUntil([&] { return !pages->IsPlayingPage() && !pages->IsAnyOpenStandBy(); }, maxFrames);
    world.Step(2);
  }

  // Clicks the button at a path under a page's object, as a left click on an active, interactable
  // button would; false when there is no such button.
  static bool Press(const engine::Component& page, const std::string& path) {
    engine::Transform* t = page.transform()->Find(path);
    if (t == nullptr) return false;
    auto button = t->gameObject()->GetComponent<engine::Button>();
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) return false;
    engine::PointerEventData e;
    button->OnPointerClick(e);
    return true;
  }
};

}  // namespace uipages_test
