# Turns the sources under assets/ into the files that the game embeds.
# Sets MEDIA_DIR, and MEDIA_NAMES: the files in it, by the names that the game knows them by.

function(has_media_modules result candidate)
    execute_process(COMMAND "${candidate}" -c "import numpy, PIL" RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(PYTHON python3 VALIDATOR has_media_modules REQUIRED)
find_file(TAVI_FONT ComicNeue-Bold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/comic-neue
          REQUIRED)

set(MEDIA_DIR "${PROJECT_BINARY_DIR}/media")
set(MEDIA_NAMES KOMIKAX.TTF)
file(MAKE_DIRECTORY "${MEDIA_DIR}")
configure_file("${TAVI_FONT}" "${MEDIA_DIR}/KOMIKAX.TTF" COPYONLY)

block(PROPAGATE MEDIA_NAMES)
    set(assets "${PROJECT_SOURCE_DIR}/assets")
    set(tools "${PROJECT_SOURCE_DIR}/tools/media")

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${assets}/pictures"
         "${assets}/pictures/*.svg")
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.jpg\\.svg$" ".jpg" name "${drawing}")
        string(REGEX REPLACE "\\.svg$" ".png" name "${name}")
        add_custom_command(
            OUTPUT "${MEDIA_DIR}/${name}"
            COMMAND "${PYTHON}" "${tools}/render_picture.py" "${assets}/pictures/${drawing}"
                    "${MEDIA_DIR}/${name}" "${MEDIA_DIR}/${name}.d"
            DEPENDS "${assets}/pictures/${drawing}" "${tools}/render_picture.py"
            DEPFILE "${MEDIA_DIR}/${name}.d"
            COMMENT "Drawing ${name}" VERBATIM)
        list(APPEND MEDIA_NAMES "${name}")
    endforeach()

    file(GLOB sounds CONFIGURE_DEPENDS "${assets}/sounds/*.abc" "${assets}/sounds/*.py")
    foreach(sound IN LISTS sounds)
        cmake_path(GET sound STEM stem)
        add_custom_command(
            OUTPUT "${MEDIA_DIR}/${stem}.mp3"
            COMMAND "${PYTHON}" "${tools}/render_sound.py" "${sound}" "${MEDIA_DIR}/${stem}.mp3"
            DEPENDS "${sound}" "${tools}/render_sound.py" "${tools}/synth.py"
            COMMENT "Recording ${stem}.mp3" VERBATIM)
        list(APPEND MEDIA_NAMES "${stem}.mp3")
    endforeach()
endblock()
