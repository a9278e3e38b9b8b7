# Warnings for our own targets (not for generated or third-party code).
function(vornidex_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(VORNIDEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # With Ninja, automoc reruns only for headers it parsed before: a header added to a globbed
  # folder (which reconfigures the tree) would never be moc'ed, and its Q_OBJECT class would
  # fail to link. Dropping the autogen stamp at every configure makes automoc look again.
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()

# Collects the sources of a subsystem folder (and optional sub-folders).
function(vornidex_collect_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS
      ${dir}/*.c ${dir}/*.cpp ${dir}/*.h ${dir}/*.hpp ${dir}/*.ui ${dir}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
