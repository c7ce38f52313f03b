/*
 * Binds the board game's components to the type, field and handler names that template files use,
 * so that a template can build them and fill their members. Each block registers one component
 * with its fields; the cell and the branch selector also allow a named click handler for template
 * events to call. The view's own types are registered first. The dice roll keeps its settings as
 * structs while templates write them as parallel lists, so its setters merge two lists into one
 * vector by index.
 */
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"

#include "boardgame/core/SugorokuPeriodButton.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "boardgame/scene/SugorokuDiceRoll.h"
#include "boardgame/scene/SugorokuPlayer.h"
#include "boardgame/scene/SugorokuViewTemplateTypes.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterSugorokuBoardTemplateTypes() {
  // One call covers both sets, so a caller that registers the board's types needs no separate call
  // for the view's.
  RegisterSugorokuViewTemplateTypes();
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = SugorokuCell;
    // The quoted keys are the template format: a member can be renamed freely, but a changed key
    // no longer matches the templates that use it. Connections name other cell components by path,
    // such as "M/Cells/A:SugorokuCell", and their order matters because a chosen branch is
    // reported as an index into this list.
    engine::ComponentRegistry::Register<T>("SugorokuCell",
                                           {Member<T>("category", &T::m_category), Members<T>("values", &T::m_values),
                                            Members<T>("connections", &T::m_connections), Member<T>("flags", &T::m_flags),
                                            Member<T>("destinationMark", &T::m_destinationMark)});
    Allow<T>("Sugoroku.Cell.OnCellClick", [](T& c) { c.OnCellClick(); });
  }
  {
    using T = SugorokuMap;
    engine::ComponentRegistry::Register<T>(
        "SugorokuMap",
        {Member<T>("mapSize", &T::m_mapSize), Member<T>("backgroundRoot", &T::m_backgroundRoot),
         Member<T>("cellRoot", &T::m_cellRoot), Member<T>("zoomExpansionLimitRate", &T::m_zoomExpansionLimitRate)});
  }
  {
    using T = SugorokuBranchSelector;
    using F = engine::FieldsOf<T>;
    // The two events are stored in the selector, which invokes onShow at the end of its Setup and
    // onHide when it is hidden or an arrow is clicked.
    engine::ComponentRegistry::Register<T>(
        "SugorokuBranchSelector", {Member<T>("arrowTemplate", &T::m_arrowTemplate),
                                   F::Event("onShow", [](T& c, engine::TemplateEvent e) { c.m_onShow = std::move(e); }),
                                   F::Event("onHide", [](T& c, engine::TemplateEvent e) { c.m_onHide = std::move(e); })});
    // One handler serves every arrow, so the sender's transform is passed on for the selector to
    // find its index. Without a sender it passes null, which matches no arrow and ends in the
    // selector's error log.
    Allow<T>("Sugoroku.BranchSelector.OnArrowClick", [](T& c, const engine::EventCall& call) {
      c.OnArrowClick(call.sender != nullptr ? engine::Ref<engine::Transform>(call.sender->transform()) : nullptr);
    });
  }
  {
    using T = SugorokuPeriodButton;
    engine::ComponentRegistry::Register<T>(
        "SugorokuPeriodButton",
        {Member<T>("periodTimeFormat", &T::m_periodTimeFormat), Member<T>("periodDayFormat", &T::m_periodDayFormat),
         Member<T>("periodText", &T::m_periodText), Member<T>("playingUI", &T::m_playingUI)});
  }
  {
    using T = SugorokuPlayer;
    engine::ComponentRegistry::Register<T>("SugorokuPlayer",
                                           {Member<T>("speed", &T::m_speed), Member<T>("charaRoot", &T::m_charaRoot)});
  }
  {
    // A setting is written as parallel lists of one length.
    using T = SugorokuDiceRoll;
    using F = engine::FieldsOf<T>;
    // Four lists fill two vectors. Names and rotation offsets with the same index form one
    // animation setting, numbers and rotations one rotation setting: rotationNumbers [1, 2] with
    // rotations [a, b] gives {1, a} and {2, b}.
    engine::ComponentRegistry::Register<T>(
        "SugorokuDiceRoll", {Member<T>("modelTransform", &T::m_modelTransform), Member<T>("animator", &T::m_animator),
                             F::List<std::string>("playAnimationNames",
                                                  [](T& c, std::vector<std::string> names) {
                                                    // The names fix the exact count. Resizing keeps the
                                                    // elements that remain, so offsets set earlier
                                                    // survive for the indexes that still exist.
                                                    c.m_playAnimationSettings.resize(names.size());
                                                    for (size_t i = 0; i < names.size(); ++i)
                                                      c.m_playAnimationSettings[i].Name = names[i];
                                                  }),
                             F::List<engine::Vector3>("playAnimationRotationOffsets",
                                                      [](T& c, std::vector<engine::Vector3> offsets) {
                                                        // Only grows, because shrinking would drop names
                                                        // already read: with 3 names and 2 offsets, the
                                                        // third setting keeps its name and its default
                                                        // offset.
                                                        if (c.m_playAnimationSettings.size() < offsets.size())
                                                          c.m_playAnimationSettings.resize(offsets.size());
                                                        for (size_t i = 0; i < offsets.size(); ++i)
                                                          c.m_playAnimationSettings[i].RotationOffset = offsets[i];
                                                      }),
                             F::List<int>("rotationNumbers",
                                          [](T& c, std::vector<int> numbers) {
                                            // As with the names, this list decides how many
                                            // rotation settings there are.
                                            c.m_rotationSettings.resize(numbers.size());
                                            for (size_t i = 0; i < numbers.size(); ++i)
                                              c.m_rotationSettings[i].Number = numbers[i];
                                          }),
                             F::List<engine::Vector3>("rotations",
                                                      [](T& c, std::vector<engine::Vector3> rotations) {
                                                        // Grows when needed but never shrinks, so a shorter
                                                        // rotation list leaves the remaining numbers in
                                                        // place.
                                                        if (c.m_rotationSettings.size() < rotations.size())
                                                          c.m_rotationSettings.resize(rotations.size());
                                                        for (size_t i = 0; i < rotations.size(); ++i)
                                                          c.m_rotationSettings[i].Rotation = rotations[i];
                                                      }),
                             F::Event("onPlay", [](T& c, engine::TemplateEvent e) { c.m_onPlay = std::move(e); }),
                             F::Event("onHide", [](T& c, engine::TemplateEvent e) { c.m_onHide = std::move(e); })});
  }
}
