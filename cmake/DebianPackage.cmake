# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files staged for the Debian
# package, before it is made: gives them the forms Debian policy asks for
# where they differ from what cmake --install leaves in a prefix.
# - manual pages compressed with gzip -9n (no name, no time stamp, so the
#   same pages give the same bytes);
# - the Debian changelog as /usr/share/doc/lpsuite/changelog.Debian.gz;
# - the lintian overrides as /usr/share/lintian/overrides/lpsuite;
# - the programs without the .comment and .note sections, as dh_strip
#   leaves them (CPack has stripped their symbols already).
# Every manual page and every program found is treated, whatever programs
# the package holds.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${root}/usr")
  message(FATAL_ERROR "Debian package: no staged files under '${root}/usr'")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Debian package: '${ARGN}' failed (${status})")
  endif()
endfunction()

file(GLOB pages "${root}/usr/share/man/man*/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    run(gzip -9nf "${page}")
  endif()
endforeach()

set(doc "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_LPS_DEBIAN_CHANGELOG}" "${doc}/changelog.Debian")
run(gzip -9nf "${doc}/changelog.Debian")

set(overrides "${root}/usr/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_LPS_LINTIAN_OVERRIDES}" "${overrides}/${CPACK_PACKAGE_NAME}")

file(GLOB programs "${root}/usr/bin/*")
foreach(program IN LISTS programs)
  run("${CPACK_LPS_STRIP}" --remove-section=.comment --remove-section=.note "${program}")
endforeach()
