# The layers of the tree: every library stands in one top-level folder (its layer), and a
# library may name in DEPS only libraries of the layers its own layer uses. A layer's folder
# says in its README what lives there. A library of a layer not listed here, or a dependency on
# one that is not allowed (or not yet made: layers are added lowest first), fails the
# configuration, so the mistake is seen before anything compiles.
#
#   base     data holders, serialization, the headless app services
#   engine   the scene graph, UI, tweens, animation, audio, drawing, templates
#   core     the app (views, services, executors on the engine) and local persistence
#   game     the game's model and rules, the turn engine, bots, the map generator, meta rules
#   net      the wire records and clients of the meta server and the room service
#   servers  the meta server and the room server (headless, like game and base)
#   client   the toolkit, the match's client model, map, HUD, popups, hosts and menus
#   apps     the programs and their own libraries
set(TORVANE_LAYER_USES_base base)
set(TORVANE_LAYER_USES_engine engine base)
set(TORVANE_LAYER_USES_core core engine base)
set(TORVANE_LAYER_USES_game game base)
set(TORVANE_LAYER_USES_net net game core engine base)
set(TORVANE_LAYER_USES_servers servers net game base)
set(TORVANE_LAYER_USES_client client net game core engine base)
# The programs (and the match runner library of apps/) may use every layer.
set(TORVANE_LAYER_USES_apps apps client servers net core engine game base)

# The layer of the folder being configured: the first folder of its path below the project.
macro(_torvane_current_layer out)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" ${out} "${_rel}")
endmacro()

function(_torvane_check_layer name deps)
  _torvane_current_layer(layer)
  if(NOT DEFINED TORVANE_LAYER_USES_${layer})
    message(FATAL_ERROR "${name} stands in ${layer}/, which is no layer (cmake/Layers.cmake lists them)")
  endif()
  foreach(dep IN LISTS deps)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} depends on ${dep}, which is not made yet: a library comes after those it uses")
    endif()
    get_target_property(dep_layer ${dep} TORVANE_LAYER)
    if(NOT dep_layer IN_LIST TORVANE_LAYER_USES_${layer})
      message(FATAL_ERROR "${name} (${layer}/) may not use ${dep} (${dep_layer}/): ${layer} uses ${TORVANE_LAYER_USES_${layer}}")
    endif()
  endforeach()
  set(TORVANE_CURRENT_LAYER ${layer} PARENT_SCOPE)
endfunction()
