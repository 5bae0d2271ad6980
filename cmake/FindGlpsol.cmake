# Finds glpsol, GLPK's solver program (Debian package glpk-utils), which the
# tests use to check the optimum each example of examples/ promises.
#
# Defines Glpsol_FOUND and Glpsol_EXECUTABLE. Written as a find module so
# that -DCMAKE_DISABLE_FIND_PACKAGE_Glpsol=ON takes it out of reach like
# every other optional package.
find_program(Glpsol_EXECUTABLE glpsol)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Glpsol REQUIRED_VARS Glpsol_EXECUTABLE)
mark_as_advanced(Glpsol_EXECUTABLE)
