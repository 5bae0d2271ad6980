# Run at install time (cmake --install, and CPack's staging for the Debian
# package): writes the README that is installed beside the examples. The
# README of the source tree runs the programs from the build folder and the
# examples from examples/; the installed one names the programs on the path
# and the installed examples, leaves out the parts marked as for the source
# tree only (building, the tests), and takes in the parts marked as for the
# installed suite.
#
# Takes LPS_README (the source tree's README) and LPS_DOCDIR (the
# documentation folder below the prefix).
cmake_policy(VERSION 3.20)
set(doc "${CMAKE_INSTALL_PREFIX}/${LPS_DOCDIR}")
file(READ "${LPS_README}" text)

# Cuts every region from BEGIN to END out of text; with KEEP, keeps what
# stands between them.
function(cut_regions begin end keep)
  set(out "")
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "${begin}" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(APPEND out "${before}")
    string(LENGTH "${begin}" skip)
    math(EXPR from "${at} + ${skip}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
    string(FIND "${rest}" "${end}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${LPS_README}: '${begin}' without '${end}'")
    endif()
    if(keep)
      string(SUBSTRING "${rest}" 0 ${at} inside)
      string(APPEND out "${inside}")
    endif()
    string(LENGTH "${end}" skip)
    math(EXPR from "${at} + ${skip}")
    string(SUBSTRING "${rest}" ${from} -1 rest)
  endwhile()
  string(APPEND out "${rest}")
  set(text "${out}" PARENT_SCOPE)
endfunction()

cut_regions("<!-- source tree only -->\n" "<!-- end of source tree only -->\n" FALSE)
cut_regions("<!-- installed: " " -->" TRUE)
string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(REGEX REPLACE "\\./build/release/[a-z0-9]+/([a-z0-9]+)" "\\1" text "${text}")
string(REPLACE "build/example.mps" "example.mps" text "${text}")
string(REPLACE "examples/" "${doc}/examples/" text "${text}")
string(REGEX REPLACE "man -l docs/([a-z0-9]+)\\.1" "man \\1" text "${text}")
string(REGEX REPLACE "\n+$" "\n" text "${text}")

message(STATUS "Installing: $ENV{DESTDIR}${doc}/README.md")
file(WRITE "$ENV{DESTDIR}${doc}/README.md" "${text}")
