# The target `shipped`: the files that lie beside the executable, in the build folder and installed,
# and the link that starts the installed game.

find_program(SQLITE_SHELL sqlite3 REQUIRED)
find_file(TAVI_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-comic-neue NO_DEFAULT_PATH REQUIRED)
find_file(TAVI_INSTRUMENTS_LICENCE copyright PATHS /usr/share/doc/fluidr3mono-gm-soundfont
          NO_DEFAULT_PATH REQUIRED)

block()
    function(ship source name)
        add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/${name}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${PROJECT_BINARY_DIR}/${name}"
            DEPENDS "${source}" COMMENT "Copying ${name}" VERBATIM)
        set(names ${names} "${name}" PARENT_SCOPE)
    endfunction()

    set(names db/tavizupo.sqlite)
    set(seed "${PROJECT_BINARY_DIR}/db/tavizupo.sqlite")
    add_custom_command(OUTPUT "${seed}"
        COMMAND "${CMAKE_COMMAND}" -E rm -f "${seed}"
        COMMAND "${SQLITE_SHELL}" -bail "${seed}" ".read db/tavizupo.sql"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        DEPENDS db/tavizupo.sql COMMENT "Seeding db/tavizupo.sqlite" VERBATIM)

    file(GLOB_RECURSE clips CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" assets/*.json)
    foreach(clip IN LISTS clips)
        ship("${PROJECT_SOURCE_DIR}/${clip}" "${clip}")
    endforeach()
    ship("${TAVI_FONT_LICENCE}" licences/font.txt)
    ship("${TAVI_INSTRUMENTS_LICENCE}" licences/instruments.txt)

    foreach(name IN LISTS names)
        cmake_path(GET name PARENT_PATH folder)
        install(FILES "${PROJECT_BINARY_DIR}/${name}"
                DESTINATION "${TAVI_INSTALL_FOLDER}/${folder}")
    endforeach()
    list(TRANSFORM names PREPEND "${PROJECT_BINARY_DIR}/")
    add_custom_target(shipped ALL DEPENDS ${names})

    # What starts it from the programs' folder, a link that is installed as it is.
    set(link "${PROJECT_BINARY_DIR}/CMakeFiles/bin/tavizupo")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/CMakeFiles/bin")
    file(CREATE_LINK "../${TAVI_INSTALL_FOLDER}/tavizupo" "${link}" SYMBOLIC)
    install(FILES "${link}" DESTINATION bin)
endblock()
