# Fails when a rule folder of the battle (its core, units, talents and stage) includes the presentation:
# the HUD, the draw objects (foundation/draw/, and the battle's installers in battle/scene/draw/),
# the camera (the battle's and the engine's), the game scene, its tutorial, music, talk and touch
# input, the sound, boot/ (which holds the scene changer and the canvases) or ui/. The drawn-object faces
# of foundation/draw/art/ are the rules' own and may be included. The violations left are listed one
# by one in the exceptions file ("file include # why" lines); a violation not listed fails, and so
# does a listed one that is gone or says no reason, so the list only shrinks.
# Tests and test support are not part of the rules and are not checked.
#
#   cmake -DROOT=<tree> [-DEXCEPTIONS=<file>] -P cmake/CheckRuleLayering.cmake
cmake_policy(SET CMP0057 NEW)
if(NOT DEFINED EXCEPTIONS)
  set(EXCEPTIONS "${ROOT}/cmake/RuleLayeringExceptions.txt")
endif()

set(rule_dirs src/battle/core src/battle/units src/battle/talents src/battle/stage)
set(presentation
    "\"((battle/hud/|battle/scene/(draw|camera|game|tutorial|music|talk|input)/|boot/|ui/|foundation/sound/|\\.\\./)[^\"]*|foundation/draw/[^/\"]*|engine/ui/Camera\\.h)\"")

set(found "")
foreach(dir IN LISTS rule_dirs)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp" "${ROOT}/${dir}/*.cpp")
  foreach(f IN LISTS files)
    if(f MATCHES "_test\\.cpp$" OR f MATCHES "TestSupport")
      continue()
    endif()
    file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(l IN LISTS lines)
      if(l MATCHES "${presentation}")
        string(REGEX MATCH "${presentation}" inc "${l}")
        string(REPLACE "\"" "" inc "${inc}")
        list(APPEND found "${f} ${inc}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES found)

# Each listed include says, after "#", why it is still there.
set(allowed "")
set(unexplained "")
if(EXISTS "${EXCEPTIONS}")
  file(STRINGS "${EXCEPTIONS}" entries)
  foreach(e IN LISTS entries)
    string(STRIP "${e}" e)
    if(e STREQUAL "" OR e MATCHES "^#")
      continue()
    endif()
    string(REGEX MATCH "#[ \t]*[^ \t].*$" why "${e}")
    string(REGEX REPLACE "[ \t]*#.*$" "" e "${e}")
    if(why STREQUAL "")
      list(APPEND unexplained "${e}")
    endif()
    list(APPEND allowed "${e}")
  endforeach()
endif()

set(new "")
foreach(v IN LISTS found)
  if(NOT v IN_LIST allowed)
    list(APPEND new "${v}")
  endif()
endforeach()
set(gone "")
foreach(a IN LISTS allowed)
  if(NOT a IN_LIST found)
    list(APPEND gone "${a}")
  endif()
endforeach()

set(text "")
if(new)
  list(JOIN new "\n  " lines)
  string(APPEND text "A battle rule folder includes the presentation (HUD, draw objects, camera, scene, sound, boot/, ui/):\n  ${lines}\n")
endif()
if(gone)
  list(JOIN gone "\n  " lines)
  string(APPEND text "Listed in ${EXCEPTIONS} but no longer there; take them off the list:\n  ${lines}\n")
endif()
if(unexplained)
  list(JOIN unexplained "\n  " lines)
  string(APPEND text "Listed in ${EXCEPTIONS} without saying why (add \"# why\"):\n  ${lines}\n")
endif()
if(text)
  message(FATAL_ERROR "Rule layering violation\n${text}")
endif()
