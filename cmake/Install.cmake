# `cmake --install BUILD --prefix DIR` lays the game out as
#   DIR/bin/encierro
#   DIR/lib/encierro/libengine_*.so, libgame_lib.so
#   DIR/share/encierro/content/...
# and every path between them is relative: the executable finds its libraries through its RUNPATH
# ($ORIGIN/../lib/encierro) and its content through ENCIERRO_INSTALLED_CONTENT, so the prefix can be
# moved and the game started from any folder. Inside the build tree both point into the build and
# source folders instead, as before.
include(GNUInstallDirs)

set(ENCIERRO_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/encierro)
set(ENCIERRO_INSTALL_CONTENTDIR ${CMAKE_INSTALL_DATADIR}/encierro/content)
# The same relations seen from the executable's folder, for its RUNPATH and its content lookup.
file(RELATIVE_PATH ENCIERRO_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${ENCIERRO_INSTALL_LIBDIR})
file(RELATIVE_PATH ENCIERRO_BIN_TO_CONTENT /${CMAKE_INSTALL_BINDIR} /${ENCIERRO_INSTALL_CONTENTDIR})

# encierro_install_program(TARGET): the executable, its engine and game libraries, RUNPATH relative.
function(encierro_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${ENCIERRO_BIN_TO_LIB}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Called once every library exists (from the top CMakeLists, after the subfolders).
function(encierro_install_libraries)
  get_property(modules GLOBAL PROPERTY ENCIERRO_ENGINE_MODULES)
  set(libraries ${modules})
  if(TARGET game_lib)
    list(APPEND libraries game_lib)
  endif()
  # The libraries sit side by side and find one another in their own folder.
  set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${libraries} LIBRARY DESTINATION ${ENCIERRO_INSTALL_LIBDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${ENCIERRO_INSTALL_CONTENTDIR})
endfunction()
