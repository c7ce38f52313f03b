/*
 * Attaches a HomeDeckViewController to the given window and hands it back as the sortie view
 * interface.
 */
#include "deck/organise/SortieDeckViewMaker.h"

#include "deck/organise/HomeDeckViewController.h"

engine::Ref<IQuestSortieDeckView> SortieDeckViewMaker::AddTo(engine::GameObject& window) {
  engine::Ref<HomeDeckViewController> view = window.AddComponent<HomeDeckViewController>();
  return engine::Ref<IQuestSortieDeckView>(view.get());
}
