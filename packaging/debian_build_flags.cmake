# SPDX-License-Identifier: MIT
# On Debian, builds take the distribution's own compiler and linker flags
# from dpkg-buildflags, with every hardening feature on: fortified libc
# calls, stack protection, read-only relocations bound at start-up (bindnow).
# So what `make package` puts into the .deb is built the way Debian builds
# its own packages. The flags go before the build type's, so a Release
# build keeps its -O3. Sanitizer builds keep their own flags.
option(TARLINA_DEBIAN_BUILD_FLAGS "Add Debian's hardening build flags (dpkg-buildflags) when available" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)

if(TARLINA_DEBIAN_BUILD_FLAGS AND DPKG_BUILDFLAGS AND NOT TARLINA_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE debian_${kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
  message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${debian_LDFLAGS}")
endif()
