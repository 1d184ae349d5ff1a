# The library `embedded`: every media file, and the table by name that platform/embedded.cpp
# searches. The assembler takes the files as they are; C arrays would take minutes to compile.

block()
    list(SORT MEDIA_NAMES)
    list(LENGTH MEDIA_NAMES count)
    set(index 0)
    foreach(name IN LISTS MEDIA_NAMES)
        math(EXPR index "${index} + 1")
        string(APPEND table "    .dc.a .Lname${index}, .Lbegin${index}, .Lend${index}\n")
        string(APPEND names ".Lname${index}: .asciz \"${name}\"\n")
        string(APPEND bytes ".Lbegin${index}: .incbin \"${MEDIA_DIR}/${name}\"\n.Lend${index}:\n")
    endforeach()

    set(source "${PROJECT_BINARY_DIR}/embedded.s")
    file(CONFIGURE OUTPUT "${source}" CONTENT [[
    .globl embeddedFiles, embeddedFileCount
    .section .data.rel.ro, "aw"
    .balign 8
embeddedFiles:
${table}
embeddedFileCount: .long ${count}
    .section .rodata
${names}
${bytes}
    .section .note.GNU-stack, "", %progbits
]])
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${MEDIA_MADE}")
    add_library(embedded STATIC "${source}")
endblock()
