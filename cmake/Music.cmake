# The music generator runs at build time: it composes the background music
# and writes it as data/tintwell17.mid, which the launcher and the install
# ship beside the pages.
file(GLOB TW_MUSIC_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/music/*.cpp)
add_executable(tw_music_generator ${TW_MUSIC_SOURCES})
target_include_directories(tw_music_generator PRIVATE ${PROJECT_SOURCE_DIR})

set(TW_MUSIC_FILE ${CMAKE_BINARY_DIR}/data/tintwell17.mid)
add_custom_command(
  OUTPUT ${TW_MUSIC_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND tw_music_generator ${TW_MUSIC_FILE}
  DEPENDS tw_music_generator
  COMMENT "Writing the music"
  VERBATIM)
add_custom_target(tw_music ALL DEPENDS ${TW_MUSIC_FILE})
