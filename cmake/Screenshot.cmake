# The headless program's screens as pictures: the end-to-end screen test compares them with the real window, and
# the package shows the coloring screen, with a few shapes coloured in, in its AppStream entry. The program alone does not need it.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)

add_executable(tw_render_screens ${PROJECT_SOURCE_DIR}/tools/demo/render_screens.cpp)
target_link_libraries(tw_render_screens PRIVATE tintwell_app platform_headless platform_image PkgConfig::LIBPNG)
# Where the end-to-end test looks for it, beside the other tools.
set_target_properties(tw_render_screens PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
if(NOT TW_BUILD_TESTS AND NOT TW_APPSTREAM_SCREENSHOT)
  set_target_properties(tw_render_screens PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

if(TW_APPSTREAM_SCREENSHOT)
  set(TW_SCREENSHOT ${CMAKE_BINARY_DIR}/screenshots/coloring.png)
  set(work ${CMAKE_BINARY_DIR}/screenshots/work)
  # A private runtime folder for the program's single-instance lock, since a package build may have none.
  add_custom_command(
    OUTPUT ${TW_SCREENSHOT}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${TW_DATA_DIR}/SaveTW17 ${work}/SaveTW17
    COMMAND mkdir -m 700 ${work}/runtime
    COMMAND ${CMAKE_COMMAND} -E chdir ${work}
            ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${work}/runtime ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tw_render_screens> ${work}
    COMMAND ${CMAKE_COMMAND} -E copy ${work}/coloured.png ${TW_SCREENSHOT}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
    DEPENDS tw_render_screens tw_resources
    COMMENT "Taking the screenshot of the coloring screen"
    VERBATIM)
  add_custom_target(tw_screenshot ALL DEPENDS ${TW_SCREENSHOT})
endif()
