# Finds the GNU Linear Programming Kit (Debian package libglpk-dev).
#
# Defines GLPK_FOUND, GLPK_INCLUDE_DIR, GLPK_LIBRARY and the imported target
# GLPK::GLPK. Written as a find module so that GLPK is looked for through
# find_package like every other optional package, and so that
# -DCMAKE_DISABLE_FIND_PACKAGE_GLPK=ON takes it out of reach.
find_path(GLPK_INCLUDE_DIR glpk.h)
find_library(GLPK_LIBRARY glpk)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(GLPK REQUIRED_VARS GLPK_LIBRARY GLPK_INCLUDE_DIR)
mark_as_advanced(GLPK_INCLUDE_DIR GLPK_LIBRARY)

if(GLPK_FOUND AND NOT TARGET GLPK::GLPK)
  add_library(GLPK::GLPK UNKNOWN IMPORTED)
  set_target_properties(GLPK::GLPK PROPERTIES IMPORTED_LOCATION "${GLPK_LIBRARY}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${GLPK_INCLUDE_DIR}")
endif()
