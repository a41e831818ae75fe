# SPDX-License-Identifier: MIT
# The Linux desktop edition: the Qt 6 program, the art tools, its packaging,
# tests and benchmarks.
option(TARLINA_BENCHMARKS "Build the benchmarks (needs Google Benchmark)" OFF)

include(${PROJECT_SOURCE_DIR}/packaging/debian_build_flags.cmake)
include(CTest)
include(GNUInstallDirs)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
qt_standard_project_setup()

add_subdirectory(engine)
add_subdirectory(tools)
add_subdirectory(ui)
add_subdirectory(packaging)
if(BUILD_TESTING)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  add_subdirectory(tests/desktop tests)
endif()
if(TARLINA_BENCHMARKS)
  add_subdirectory(bench/desktop bench)
endif()
