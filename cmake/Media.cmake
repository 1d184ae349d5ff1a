# Turns the sources under assets/ into the files that the game embeds, or has another build folder
# of the same sources do it. The target `media` brings them up to date.
# Sets MEDIA_DIR; MEDIA_NAMES, the files in it by the names that the game knows them by; and
# MEDIA_MADE, a mark that is newer than all of them once they are up to date.

function(has_media_modules result candidate)
    execute_process(COMMAND "${candidate}" -c "import numpy, PIL" RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(PYTHON python3 VALIDATOR has_media_modules REQUIRED)
find_file(TAVI_FONT ComicNeue-Bold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/comic-neue
          REQUIRED)
# The pictures and sounds come out the same whatever the compiler, its flags or the processor, and
# take most of a build's time: the builds under the sanitizers and for arm64 take the release's.
set(TAVI_MEDIA_FROM "" CACHE PATH
    "Another build folder of these sources, whose media this one embeds rather than make its own")

# Sets `folder` to where the build folder `from` keeps its media, when it is one of these sources.
function(lent_media from)
    set(folder "" PARENT_SCOPE)
    if(NOT from OR NOT EXISTS "${from}/CMakeCache.txt")
        return()
    endif()
    load_cache("${from}" READ_WITH_PREFIX from_ tavizupo_SOURCE_DIR TAVI_MEDIA_DIR)
    if(NOT from_tavizupo_SOURCE_DIR OR NOT from_TAVI_MEDIA_DIR)
        return()
    endif()
    file(REAL_PATH "${from}" from)
    file(REAL_PATH "${PROJECT_BINARY_DIR}" here)
    file(REAL_PATH "${from_tavizupo_SOURCE_DIR}" sources)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" ours)
    if(NOT from STREQUAL here AND sources STREQUAL ours)
        set(folder "${from_TAVI_MEDIA_DIR}" PARENT_SCOPE)
    endif()
endfunction()

lent_media("${TAVI_MEDIA_FROM}")
if(folder)
    message(STATUS "The media are those of ${TAVI_MEDIA_FROM}")
    set(MEDIA_DIR "${folder}")
    set(lender "${TAVI_MEDIA_FROM}")
else()
    if(TAVI_MEDIA_FROM)
        message(STATUS "${TAVI_MEDIA_FROM} is not yet configured as a build of these sources: "
                       "this build makes its own media")
    endif()
    set(MEDIA_DIR "${PROJECT_BINARY_DIR}/media")
    set(lender "")
    file(MAKE_DIRECTORY "${MEDIA_DIR}")
    configure_file("${TAVI_FONT}" "${MEDIA_DIR}/KOMIKAX.TTF" COPYONLY)
endif()
set(TAVI_MEDIA_DIR "${MEDIA_DIR}" CACHE INTERNAL "Where this build's media are")
set(MEDIA_MADE "${MEDIA_DIR}.made")
set(MEDIA_NAMES KOMIKAX.TTF)

block(PROPAGATE MEDIA_NAMES)
    set(assets "${PROJECT_SOURCE_DIR}/assets")
    set(tools "${PROJECT_SOURCE_DIR}/tools/media")

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${assets}/pictures"
         "${assets}/pictures/*.svg")
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.jpg\\.svg$" ".jpg" name "${drawing}")
        string(REGEX REPLACE "\\.svg$" ".png" name "${name}")
        list(APPEND made "${name}")
        if(NOT lender)
            add_custom_command(
                OUTPUT "${MEDIA_DIR}/${name}"
                COMMAND "${PYTHON}" "${tools}/render_picture.py" "${assets}/pictures/${drawing}"
                        "${MEDIA_DIR}/${name}" "${MEDIA_DIR}/${name}.d"
                DEPENDS "${assets}/pictures/${drawing}" "${tools}/render_picture.py"
                DEPFILE "${MEDIA_DIR}/${name}.d"
                COMMENT "Drawing ${name}" VERBATIM)
        endif()
    endforeach()

    file(GLOB sounds CONFIGURE_DEPENDS "${assets}/sounds/*.abc" "${assets}/sounds/*.py")
    foreach(sound IN LISTS sounds)
        cmake_path(GET sound STEM stem)
        list(APPEND made "${stem}.mp3")
        if(NOT lender)
            add_custom_command(
                OUTPUT "${MEDIA_DIR}/${stem}.mp3"
                COMMAND "${PYTHON}" "${tools}/render_sound.py" "${sound}" "${MEDIA_DIR}/${stem}.mp3"
                DEPENDS "${sound}" "${tools}/render_sound.py" "${tools}/synth.py"
                COMMENT "Recording ${stem}.mp3" VERBATIM)
        endif()
    endforeach()

    list(APPEND MEDIA_NAMES ${made})
    list(TRANSFORM made PREPEND "${MEDIA_DIR}/")
    if(lender)
        # Its only product here is the other folder's mark, so that what embeds the media waits for
        # it and looks at the mark again, and a clean here deletes no picture there.
        add_custom_target(media
            COMMAND "${CMAKE_COMMAND}" --build "${lender}" --target media
            BYPRODUCTS "${MEDIA_MADE}" USES_TERMINAL
            COMMENT "Bringing the media of ${lender} up to date" VERBATIM)
    else()
        add_custom_command(OUTPUT "${MEDIA_MADE}"
            COMMAND "${CMAKE_COMMAND}" -E touch "${MEDIA_MADE}"
            DEPENDS ${made} "${MEDIA_DIR}/KOMIKAX.TTF" VERBATIM)
        add_custom_target(media DEPENDS "${MEDIA_MADE}")
    endif()
endblock()
