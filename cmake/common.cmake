# SPDX-License-Identifier: MIT
# What every edition is built with: C++20, the warnings, the build type
# each edition ships as, and the sanitizers on request.
enable_language(CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The desktop game keeps its debug information for Debian's -dbgsym
# packages; the page and the Windows program are made as small as they go.
set(tarlina_default_build_type_desktop RelWithDebInfo)
set(tarlina_default_build_type_web Release)
set(tarlina_default_build_type_windows MinSizeRel)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE ${tarlina_default_build_type_${TARLINA_EDITION}} CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wpedantic)

option(TARLINA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARLINA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(TARLINA_ROOT ${PROJECT_SOURCE_DIR})
include(${PROJECT_SOURCE_DIR}/cmake/about_settings.cmake)
