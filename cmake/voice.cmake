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

# Every other language's phrases, spoken at build time by its own voice into
# voice/<code>/ as Ogg Opus: nine languages of WAV would be five times the
# installed game. assets/voice.py keeps each finished line in build-voice/ of
# the source tree, so the other builds of the tree only encode it.
file(GLOB tallowby_translations CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/catalogue/po/*.po)
set(TALLOWBY_LANGUAGE_VOICES)
foreach(po IN LISTS tallowby_translations)
    get_filename_component(code ${po} NAME_WE)
    file(GLOB_RECURSE recordings CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/voice/recordings/${code}/*)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/voice/${code})
    set(spoken)
    foreach(line IN LISTS tallowby_phrase_lines)
        string(REGEX MATCH "^[a-z0-9-]+" phrase "${line}")
        list(APPEND spoken ${folder}/${phrase}.opus)
    endforeach()
    add_custom_command(OUTPUT ${spoken}
        COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/assets/voice.py --language ${code} --format opus ${folder}
        DEPENDS ${po} ${recordings} ${TALLOWBY_PHRASE_TABLE}
                ${CMAKE_CURRENT_SOURCE_DIR}/assets/voice.py ${CMAKE_CURRENT_SOURCE_DIR}/assets/sounds.py
        COMMENT "Speaking the phrases in ${code}"
        VERBATIM)
    add_custom_target(tallowby_voice_${code} ALL DEPENDS ${spoken})
    add_dependencies(tallowby tallowby_voice_${code})
    list(APPEND TALLOWBY_LANGUAGE_VOICES ${code})
    set(TALLOWBY_VOICE_FILES_${code} ${spoken})
endforeach()
