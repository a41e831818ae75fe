# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them: strips the program
# as Debian's dh_strip does, dropping also the compiler's .comment and .note
# sections, which no one needs at run time.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_TARLINA_BINDIR}/tarlina")
if(NOT programs)
  message(FATAL_ERROR "strip_like_debian: no program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TARLINA_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
