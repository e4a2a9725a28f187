# torvane_check_headless(<libraries>): fails the configuration when one of the libraries reaches an
# engine-layer library (platform, platform_ui, ...) through its links, directly or through any
# library below it. The rules, the turn engine, the bots and the servers built on them must run
# without the scene graph; a wrong DEPS entry fails every build kind, and so CI, at once.
function(_torvane_link_closure target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS links interface)
    if(lib AND TARGET ${lib} AND NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      set(${out} ${seen})
      _torvane_link_closure(${lib} ${out})
      set(seen ${${out}})
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(torvane_check_headless)
  foreach(target IN LISTS ARGN)
    set(closure "")
    _torvane_link_closure(${target} closure)
    foreach(lib IN LISTS closure)
      if(lib MATCHES "^platform")
        message(FATAL_ERROR "${target} is headless but links the engine layer (${lib}); "
                            "link app_base, not app or platform")
      endif()
    endforeach()
  endforeach()
endfunction()
