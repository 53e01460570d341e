# Embedding files into the program: one C++ source made at build time from a template.
#
#   dunavrel_embed_files(OUTPUT <file.cpp> TEMPLATE <file.cpp.in> FILES <path>...
#                        [BASE <folder>] [COMMENT <text>])
#
# Each file, in the order given, becomes `constexpr char EMBEDDED_<i>[]` holding its bytes (no
# terminator). The template places them with @EMBEDDED_ARRAYS@ and may list them with
# @EMBEDDED_FILES@, one `{"<path relative to BASE>", {EMBEDDED_<i>, sizeof(EMBEDDED_<i>)}},`
# a file, and @EMBEDDED_COUNT@. The source is rewritten only when its text changes.
#
# Run by the build itself as `cmake -DTEMPLATE=... -DOUT=... -DBASE=... -DFILES=a|b|...
# -P embed_files.cmake`.

if(CMAKE_SCRIPT_MODE_FILE)
    string(REPLACE "|" ";" files "${FILES}")
    set(EMBEDDED_ARRAYS "")
    set(EMBEDDED_FILES "")
    set(index 0)
    foreach(path IN LISTS files)
        file(READ "${path}" hex HEX)
        if(hex STREQUAL "")
            # A C++ array cannot be empty.
            message(FATAL_ERROR "embed_files: ${path} is empty")
        endif()
        # 16 bytes a line, each as a character literal.
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
        string(REPEAT "'\\\\x[0-9a-f][0-9a-f]'," 16 line_of_bytes)
        string(REGEX REPLACE "(${line_of_bytes})" "\\1\n    " bytes "${bytes}")
        file(RELATIVE_PATH name "${BASE}" "${path}")
        string(APPEND EMBEDDED_ARRAYS "// ${name}\nconstexpr char EMBEDDED_${index}[] = {\n    ${bytes}\n};\n")
        string(APPEND EMBEDDED_FILES
               "    {\"${name}\", {EMBEDDED_${index}, sizeof(EMBEDDED_${index})}},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(EMBEDDED_COUNT ${index})
    file(READ "${TEMPLATE}" template)
    string(CONFIGURE "${template}" text @ONLY)
    file(WRITE "${OUT}.tmp" "${text}")
    file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
    file(REMOVE "${OUT}.tmp")
    return()
endif()

set(DUNAVREL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(dunavrel_embed_files)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;TEMPLATE;BASE;COMMENT" "FILES")
    if(NOT arg_OUTPUT OR NOT arg_TEMPLATE OR NOT arg_FILES)
        message(FATAL_ERROR "dunavrel_embed_files: OUTPUT, TEMPLATE and FILES are required")
    endif()
    if(NOT arg_BASE)
        set(arg_BASE ${CMAKE_SOURCE_DIR})
    endif()
    if(NOT arg_COMMENT)
        set(arg_COMMENT "Embedding files into ${arg_OUTPUT}")
    endif()
    cmake_path(ABSOLUTE_PATH arg_TEMPLATE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(inputs "")
    foreach(path IN LISTS arg_FILES)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND inputs ${path})
    endforeach()
    list(JOIN inputs "|" joined)
    # Generators other than Ninja do not make the folders of custom command outputs.
    cmake_path(GET arg_OUTPUT PARENT_PATH output_dir)
    file(MAKE_DIRECTORY ${output_dir})
    add_custom_command(
        OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${arg_TEMPLATE} -DOUT=${arg_OUTPUT} -DBASE=${arg_BASE}
                "-DFILES=${joined}" -P ${DUNAVREL_EMBED_SCRIPT}
        DEPENDS ${inputs} ${arg_TEMPLATE} ${DUNAVREL_EMBED_SCRIPT}
        COMMENT "${arg_COMMENT}"
        VERBATIM)
endfunction()
