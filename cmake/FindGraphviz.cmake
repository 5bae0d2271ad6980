# Finds the Graphviz programs dot and gvpr (Debian package graphviz), which
# the tests use to lay out and read back flowcut's pictures.
#
# Defines Graphviz_FOUND, Graphviz_DOT and Graphviz_GVPR. Written as a find
# module so that -DCMAKE_DISABLE_FIND_PACKAGE_Graphviz=ON takes Graphviz out
# of reach like every other optional package.
find_program(Graphviz_DOT dot)
find_program(Graphviz_GVPR gvpr)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Graphviz REQUIRED_VARS Graphviz_DOT Graphviz_GVPR)
mark_as_advanced(Graphviz_DOT Graphviz_GVPR)
