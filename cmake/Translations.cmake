# The catalogues of po/: each language's .po compiled to a .mo at build time (msgfmt checks it on the way), for the
# resource generator, which draws the words and packs the catalogues, and for the install; the menu entry and the
# AppStream entry get every language's name, summary and description merged in.
find_program(TW_MSGFMT msgfmt REQUIRED)

file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS TW_LINGUAS_LINES)
set(TW_LANGUAGES)
foreach(line IN LISTS TW_LINGUAS_LINES)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    list(APPEND TW_LANGUAGES ${line})
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)

set(TW_MO_DIR ${CMAKE_BINARY_DIR}/po)
set(TW_MO_FILES)
foreach(code IN LISTS TW_LANGUAGES)
  set(po ${PROJECT_SOURCE_DIR}/po/${code}.po)
  set(mo ${TW_MO_DIR}/${code}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TW_MO_DIR}
    COMMAND ${TW_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${code} catalogue"
    VERBATIM)
  list(APPEND TW_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${code}/LC_MESSAGES RENAME tintwell17.mo)
endforeach()

set(TW_PO_FILES)
foreach(code IN LISTS TW_LANGUAGES)
  list(APPEND TW_PO_FILES ${PROJECT_SOURCE_DIR}/po/${code}.po)
endforeach()
set(TW_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/tintwell17.desktop)
add_custom_command(
  OUTPUT ${TW_DESKTOP_ENTRY}
  COMMAND ${TW_MSGFMT} --desktop --template=${PROJECT_SOURCE_DIR}/packaging/tintwell17.desktop
          -d ${PROJECT_SOURCE_DIR}/po -o ${TW_DESKTOP_ENTRY}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/tintwell17.desktop ${TW_PO_FILES} ${PROJECT_SOURCE_DIR}/po/LINGUAS
  COMMENT "Merging the translations into the menu entry"
  VERBATIM)
add_custom_target(tw_translations ALL DEPENDS ${TW_MO_FILES} ${TW_DESKTOP_ENTRY})
