# The resource generator runs at build time: it draws every picture, makes
# every sound and the six pages, and writes the resource pack that is embedded
# in the program file, the page files and the icon under data/, and the desktop's icons under icons/hicolor/.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)

file(GLOB TW_GENERATOR_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/generator/*.cpp)
add_executable(tw_resource_generator ${TW_GENERATOR_SOURCES} ${PROJECT_SOURCE_DIR}/page/palette.cpp
  ${PROJECT_SOURCE_DIR}/platform/kernel/run_length_dib.cpp ${PROJECT_SOURCE_DIR}/platform/kernel/message_catalogue.cpp
  ${PROJECT_SOURCE_DIR}/platform/kernel/plural_rule.cpp
  ${PROJECT_SOURCE_DIR}/platform/kernel/utf8.cpp)
target_include_directories(tw_resource_generator PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tw_resource_generator PRIVATE PkgConfig::PANGOCAIRO)

set(TW_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
set(TW_RESOURCE_PACK ${TW_RESOURCE_DIR}/resources.pack)
set(TW_CONTACT_SHEET ${TW_RESOURCE_DIR}/contact_sheet.png)
# Every word set on a picture, in every language, with whether it fits and has all its glyphs.
set(TW_WORDS_REPORT ${TW_RESOURCE_DIR}/words.tsv)
set(TW_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(TW_PAGE_FILES)
foreach(page p0004 p0008 p0009 p0016 p0037 p0000)
  list(APPEND TW_PAGE_FILES ${TW_DATA_DIR}/SaveTW17/${page}.t17)
endforeach()
set(TW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TW_ICON_SIDES 16 24 32 48 64 128 256 512)
set(TW_ICON_FILES)
foreach(side IN LISTS TW_ICON_SIDES)
  list(APPEND TW_ICON_FILES ${TW_ICON_DIR}/hicolor/${side}x${side}/apps/tintwell17.png)
endforeach()

# Font and cairo caches live for the whole run of the generator; they are not leaks.
add_custom_command(
  OUTPUT ${TW_RESOURCE_PACK} ${TW_CONTACT_SHEET} ${TW_DATA_DIR}/tintwell17.png ${TW_PAGE_FILES} ${TW_ICON_FILES}
         ${TW_WORDS_REPORT}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tw_resource_generator> ${PROJECT_VERSION} ${TW_RESOURCE_PACK} ${TW_DATA_DIR} ${TW_CONTACT_SHEET}
          ${TW_ICON_DIR} ${PROJECT_SOURCE_DIR}/po/LINGUAS ${TW_MO_DIR} ${TW_WORDS_REPORT}
  DEPENDS tw_resource_generator ${TW_MO_FILES} ${PROJECT_SOURCE_DIR}/po/LINGUAS
  COMMENT "Drawing the pictures, making the sounds and the pages"
  VERBATIM)
add_custom_target(tw_resources ALL
  DEPENDS ${TW_RESOURCE_PACK} ${TW_CONTACT_SHEET} ${TW_DATA_DIR}/tintwell17.png ${TW_PAGE_FILES} ${TW_ICON_FILES})

# The pack goes into the program file as read-only data.
set(TW_EMBEDDED_PACK ${TW_RESOURCE_DIR}/embedded_pack.cpp)
file(CONFIGURE OUTPUT ${TW_EMBEDDED_PACK} @ONLY CONTENT [[
// The resource pack, made by the resource generator, as bytes of the program file.
__asm__(
    "  .section .rodata.tw_resource_pack,\"a\",@progbits\n"
    "  .balign 16\n"
    "  .globl tw_resource_pack_begin\n"
    "  .type tw_resource_pack_begin, @object\n"
    "tw_resource_pack_begin:\n"
    "  .incbin \"@TW_RESOURCE_PACK@\"\n"
    "  .globl tw_resource_pack_end\n"
    "  .type tw_resource_pack_end, @object\n"
    "tw_resource_pack_end:\n"
    "  .previous\n");
]])
set_source_files_properties(${TW_EMBEDDED_PACK} PROPERTIES OBJECT_DEPENDS ${TW_RESOURCE_PACK})

# The six blank pages go in too, in the page set's order, so that a page that
# cannot be loaded is put back whatever the data folder holds.
set(TW_EMBEDDED_PAGES ${TW_RESOURCE_DIR}/embedded_pages.cpp)
set(TW_PAGE_INCBINS "")
set(page_index 0)
foreach(page_file IN LISTS TW_PAGE_FILES)
  string(APPEND TW_PAGE_INCBINS
    "    \"  .balign 16\\n\"\n"
    "    \"  .globl tw_shipped_page_${page_index}_begin\\n\"\n"
    "    \"tw_shipped_page_${page_index}_begin:\\n\"\n"
    "    \"  .incbin \\\"${page_file}\\\"\\n\"\n"
    "    \"  .globl tw_shipped_page_${page_index}_end\\n\"\n"
    "    \"tw_shipped_page_${page_index}_end:\\n\"\n")
  math(EXPR page_index "${page_index} + 1")
endforeach()
file(CONFIGURE OUTPUT ${TW_EMBEDDED_PAGES} @ONLY CONTENT [[
// The six blank pages that come with the program, as bytes of the program file.
__asm__(
    "  .section .rodata.tw_shipped_pages,\"a\",@progbits\n"
@TW_PAGE_INCBINS@
    "  .previous\n");
]])
set_source_files_properties(${TW_EMBEDDED_PAGES} PROPERTIES OBJECT_DEPENDS "${TW_PAGE_FILES}")
add_library(tintwell_resources STATIC ${TW_EMBEDDED_PACK} ${TW_EMBEDDED_PAGES})
add_dependencies(tintwell_resources tw_resources)
target_link_libraries(tintwell_app PUBLIC tintwell_resources)
