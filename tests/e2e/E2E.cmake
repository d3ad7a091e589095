# Registers each tests/e2e/*_test.sh, which drives the real program under a private X server.
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.sh)
foreach(script IN LISTS E2E_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  # Screenshots and the program's logs stay in the build tree for a look after a failure.
  add_test(NAME e2e.${name}
    COMMAND bash ${script} $<TARGET_FILE:tintwell17> ${CMAKE_CURRENT_BINARY_DIR}/e2e/${name})
  # The scripts exit with 77 when Xvfb or the X tools are missing.
  set_tests_properties(e2e.${name} PROPERTIES LABELS e2e TIMEOUT 120 SKIP_RETURN_CODE 77)
  if(TW_SANITIZE)
    # A leak of the program's own ends the run with an error; D-Bus's is suppressed by name.
    set_tests_properties(e2e.${name} PROPERTIES
      ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${TW_LEAK_SUPPRESSIONS}")
  endif()
endforeach()
if(TW_SANITIZE)
  # Natively on Wayland, libdecor and the Wayland client libraries leave allocations behind at exit, some
  # from frames without a library's name to suppress them by: those two runs do not look for leaks.
  set_tests_properties(e2e.full_screen_wayland_test e2e.wayland_compositor_gone_test PROPERTIES
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0;LSAN_OPTIONS=set:suppressions=${TW_LEAK_SUPPRESSIONS}")
endif()
# session_minutes = 1 runs its minute on the real clock.
set_tests_properties(e2e.session_end_test PROPERTIES TIMEOUT 180)
# weston composites on the CPU beside the program, and Xephyr draws into its own window: these count for two
# of ctest's parallel slots, so that the timed waits of the other tests keep their margin.
set_tests_properties(e2e.full_screen_wayland_test e2e.full_screen_xwayland_test e2e.wayland_compositor_gone_test
  e2e.xwayland_compositor_gone_test e2e.monitor_change_test e2e.monitor_change_managed_test PROPERTIES PROCESSORS 2)

# The SDL screen backend's own input tests need a real X server: the script sdl_screen_test.sh runs them.
add_executable(tw_sdl_screen_test ${CMAKE_CURRENT_LIST_DIR}/sdl/sdl_screen_test.cpp)
target_link_libraries(tw_sdl_screen_test PRIVATE platform_sdl PkgConfig::SDL2 GTest::gtest GTest::gtest_main)

# The real text rasterizer with the machine's fonts, on the headless window system: no X server needed.
add_executable(tw_real_fonts_test ${CMAKE_CURRENT_LIST_DIR}/sdl/ttf_text_rasterizer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/run_time_words_test.cpp ${CMAKE_CURRENT_LIST_DIR}/sdl/about_modes_words_test.cpp)
target_link_libraries(tw_real_fonts_test PRIVATE tintwell_app platform_headless platform_sdl GTest::gtest GTest::gtest_main)
target_compile_definitions(tw_real_fonts_test PRIVATE TW_PO_DIR="${PROJECT_SOURCE_DIR}/po" TW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(tw_real_fonts_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS fonts TIMEOUT 300
  ${TW_SANITIZER_TEST_PROPERTIES})
