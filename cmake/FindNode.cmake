# Node.js and npm, which build the web page and run its tests.
# Sets Node_FOUND, NODE_EXECUTABLE and NPM_EXECUTABLE.
find_program(NODE_EXECUTABLE node)
find_program(NPM_EXECUTABLE npm)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Node REQUIRED_VARS NODE_EXECUTABLE NPM_EXECUTABLE)
