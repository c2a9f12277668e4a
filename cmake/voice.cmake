# SPDX-License-Identifier: GPL-3.0-or-later
# The spoken phrases lie in voice/ beside the program, in the build tree as in
# the install tree: exactly the files that assets/catalogue/phrases.tsv names.
set(TALLOWBY_PHRASE_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/assets/catalogue/phrases.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TALLOWBY_PHRASE_TABLE})
file(STRINGS ${TALLOWBY_PHRASE_TABLE} tallowby_phrase_lines REGEX "^[a-z0-9][a-z0-9-]*\\.wav\t")
set(TALLOWBY_PHRASE_FILES)
set(tallowby_phrase_copies)
foreach(line IN LISTS tallowby_phrase_lines)
    string(REGEX MATCH "^[a-z0-9-]+\\.wav" phrase "${line}")
    list(APPEND TALLOWBY_PHRASE_FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/voice/${phrase})
    list(APPEND tallowby_phrase_copies ${CMAKE_CURRENT_BINARY_DIR}/voice/${phrase})
endforeach()
add_custom_command(OUTPUT ${tallowby_phrase_copies}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/voice
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TALLOWBY_PHRASE_FILES} ${CMAKE_CURRENT_BINARY_DIR}/voice/
    DEPENDS ${TALLOWBY_PHRASE_FILES} ${TALLOWBY_PHRASE_TABLE})
add_custom_target(tallowby_voice ALL DEPENDS ${tallowby_phrase_copies})
add_dependencies(tallowby tallowby_voice)
