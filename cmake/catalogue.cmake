# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue's tables in assets/catalogue/ are typed once; here they
# become the C++ tables the game compiles, and the list of cue files the
# build copies. Editing a table re-runs this at the next build.
set(TALLOWBY_CATALOGUE ${PROJECT_SOURCE_DIR}/assets/catalogue)
set(TALLOWBY_GENERATED ${PROJECT_BINARY_DIR}/generated)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TALLOWBY_CATALOGUE}/pictures.tsv ${TALLOWBY_CATALOGUE}/cues.tsv)

# The rows of a table, each a list of its tab-separated fields; comments and
# blank lines skipped. A row with another number of fields stops the build.
function(tallowby_read_table file columns out)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(rows "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "[;|\"\\\\]")
            message(FATAL_ERROR "${file}: no semicolon, bar, quote or backslash in a row: ${line}")
        endif()
        string(REPLACE "\t" ";" fields "${line}")
        list(LENGTH fields n)
        if(NOT n EQUAL columns)
            message(FATAL_ERROR "${file}: ${n} fields where ${columns} belong: ${line}")
        endif()
        string(REPLACE ";" "|" row "${fields}")
        list(APPEND rows "${row}")
    endforeach()
    set(${out} ${rows} PARENT_SCOPE)
endfunction()

set(formats_bmp Bitmap24)
set(formats_bmp256 Bitmap8)
set(formats_gif Gif)
tallowby_read_table(${TALLOWBY_CATALOGUE}/pictures.tsv 6 rows)
set(pictures "")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" f "${row}")
    list(GET f 0 name)
    list(GET f 1 width)
    list(GET f 2 height)
    list(GET f 3 format)
    list(GET f 4 holders)
    list(GET f 5 spoken)
    if(NOT DEFINED formats_${format})
        message(FATAL_ERROR "pictures.tsv: ${name} has the unknown format ${format}")
    endif()
    string(APPEND pictures "    {\"${name}\", ${width}, ${height}, PictureFormat::${formats_${format}}, "
                           "\"${holders}\", \"${spoken}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${TALLOWBY_GENERATED}/catalogue_pictures.inc CONTENT "${pictures}")

tallowby_read_table(${TALLOWBY_CATALOGUE}/cues.tsv 4 rows)
set(cues "")
set(all "")
set(TALLOWBY_CUES "")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" f "${row}")
    list(GET f 0 constant)
    list(GET f 1 file)
    list(GET f 3 sounds)
    string(APPEND cues "inline constexpr Cue ${constant}{\"${file}\", ${sounds}};\n")
    list(APPEND all ${constant}.file)
    list(APPEND TALLOWBY_CUES ${file})
endforeach()
list(JOIN all ", " all)
string(APPEND cues "inline constexpr std::string_view kAll[] = {${all}};\n")
string(REPLACE ".file" "" every "${all}")
string(APPEND cues "inline constexpr Cue kEvery[] = {${every}};\n")
file(CONFIGURE OUTPUT ${TALLOWBY_GENERATED}/catalogue_cues.inc CONTENT "${cues}")

# The phrases the voice can say, by file name: the tests hold every phrase
# the game says to this list, so a misspelt name cannot stay silent unseen.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TALLOWBY_CATALOGUE}/phrases.tsv)
file(STRINGS ${TALLOWBY_CATALOGUE}/phrases.tsv lines REGEX "^[a-z0-9][a-z0-9-]*\\.wav\t")
set(phrases "")
# How long each rendered phrase sounds, in ms, read from its WAV header (the
# 44-byte header assets/voice.py writes): the tests' stand-in platform speaks
# a phrase that long.
set(lengths "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[a-z0-9-]+\\.wav" phrase "${line}")
    string(APPEND phrases "    \"${phrase}\",\n")
    set(wav ${PROJECT_SOURCE_DIR}/assets/voice/${phrase})
    if(EXISTS ${wav})
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wav})
        file(READ ${wav} rate OFFSET 28 LIMIT 4 HEX)
        file(READ ${wav} size OFFSET 40 LIMIT 4 HEX)
        foreach(field rate size) # little-endian hex to a number
            string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" ${field} "${${field}}")
            math(EXPR ${field} "0x${${field}}")
        endforeach()
        math(EXPR ms "${size} * 1000 / ${rate}")
        string(APPEND lengths "    {\"${phrase}\", ${ms}},\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${TALLOWBY_GENERATED}/catalogue_phrases.inc CONTENT "${phrases}")
file(CONFIGURE OUTPUT ${TALLOWBY_GENERATED}/catalogue_phrase_lengths.inc CONTENT "${lengths}")

# The translations, one PO file a language, built into the game as they
# stand but for their comments (core/language/translation.cpp reads them). A file added or
# changed re-runs this at the next build.
file(GLOB TALLOWBY_PO_FILES CONFIGURE_DEPENDS ${TALLOWBY_CATALOGUE}/po/*.po)
set(translations "")
foreach(po IN LISTS TALLOWBY_PO_FILES)
    get_filename_component(code ${po} NAME_WE)
    file(READ ${po} text)
    # The comments are the translators': the game needs none of them.
    string(REGEX REPLACE "(^|\n)#[^\n]*" "" text "${text}")
    if(text MATCHES "\\)tallowby_po\"")
        message(FATAL_ERROR "${po}: holds the end of the raw string it is built into")
    endif()
    string(APPEND translations "    {\"${code}\", R\"tallowby_po(${text})tallowby_po\"},\n")
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TALLOWBY_PO_FILES})
# Written as it is (no @ or $ substituted), and only when it changed.
file(WRITE ${TALLOWBY_GENERATED}/translations.inc.new "${translations}")
configure_file(${TALLOWBY_GENERATED}/translations.inc.new ${TALLOWBY_GENERATED}/translations.inc COPYONLY)
