# Precompiled headers: the standard library, fmt and the engine's ECS and app headers that nearly
# every file of the engine and the game includes, and GoogleTest for the tests. Parsing those
# took a third of most compile times. The logger (spdlog) is left out: the few files that log
# include engine/src/ecs/log.hpp, and the rest no longer depend on it. One header is compiled per kind and layer
# and every other target of that kind reuses it.
#
#   dunavrel_precompile_headers(LAYER <name> DIRECTORIES <dir>... [HEADERS <header>...]
#                               [LINK <library>...]
#                               [LIGHT_DIRECTORIES <dir>... LIGHT_OPTIMISATION <flag>...]
#                               [WIDE_FOR <library> WIDE_HEADERS <header>...
#                                [WIDE_SHARED_BY_TESTS]])
#
# gives each library and executable defined in the directories (and below) the layer's
# precompiled header, the tests (targets linking GoogleTest) one with gtest added. HEADERS are
# the layer's own headers to add; LINK the libraries whose flags every target of the layer has
# (a header is only reused under the flags it was compiled with). The headers are compiled in
# two small targets of their own, so no target waits for another one to build. Off with
# -DDUNAVREL_PCH=OFF.
#
# A header is best compiled at the optimisation level of the files that use it: GCC takes one
# compiled at another level (but -O0), and the file then costs more (a client test batch at -Og
# took 13.5 s with a header compiled at -O3, 11.1 with one at -Og; a core file at -O1 5-8 % more
# with the core's header at -O3). The libraries and programs of LIGHT_DIRECTORIES, compiled at
# LIGHT_OPTIMISATION, get a copy of the layer's header compiled so; the tests' header is compiled
# as the tests are (DUNAVREL_TEST_OPTIMISATION).
#
# WIDE_FOR names a library whose users get a wider header, with WIDE_HEADERS added (again one
# for the libraries and programs, one for the tests), compiled under the flags of what WIDE_FOR
# links (their include folders, and their generated headers built first). A precompiled header
# costs every file that uses it its loading: an empty file takes 0.4 s with the engine's
# (100 MB) and 2.2 s with the client's menu one (376 MB), and the wide header itself takes
# 15-20 s to write (most of it GCC sorting and saving its pointers, not parsing). So a wide one
# only pays in files that include most of it: the users of WIDE_FOR, whose headers include it
# (the layering check keeps a module's includes to the modules it links). Those are the targets
# that link WIDE_FOR, or a library that links it publicly, but not a library of test fixtures
# (it links every module for its tests, and includes few of their headers itself). The wide
# header is compiled at LIGHT_OPTIMISATION when WIDE_FOR is in LIGHT_DIRECTORIES.
# WIDE_SHARED_BY_TESTS gives the tests among its users the libraries' wide header, without
# gtest, which each of their files then parses itself: for when the tests are compiled at the
# wide header's level, and one header's compile costs more than their parses of gtest.h.

option(DUNAVREL_PCH "Precompile the common headers" ON)

set(DUNAVREL_PCH_STD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <expected> <functional> <map>
    <memory> <optional> <span> <string> <string_view> <tuple> <type_traits> <utility> <vector>)

function(dunavrel_collect_targets out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        dunavrel_collect_targets(more ${sub})
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets `out` to the targets defined in `dir` and below that compile sources of their own: the
# static libraries and the executables.
function(dunavrel_collect_compiled_targets out dir)
    dunavrel_collect_targets(targets ${dir})
    set(compiled)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
            list(APPEND compiled ${t})
        endif()
    endforeach()
    set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# Sets `out` to TRUE when `target` links `lib` (or any of the libraries after it), directly or
# through the libraries it links.
function(dunavrel_links_to out target lib)
    set(wanted ${lib} ${ARGN})
    set(${out} FALSE PARENT_SCOPE)
    set(seen)
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo t)
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        get_target_property(type ${t} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${t} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(one IN LISTS wanted)
            if(one IN_LIST links)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endforeach()
        list(APPEND todo ${links})
    endwhile()
endfunction()

# Sets `out` to TRUE when the headers of `lib` reach the files of `target`: `target` links `lib`
# itself, or a library whose public links lead to it. A library linked further down (privately)
# is linked into the program but its headers are not included; nor are those a library of test
# fixtures links for its tests.
function(dunavrel_sees_headers_of out target lib)
    set(${out} FALSE PARENT_SCOPE)
    get_target_property(todo ${target} LINK_LIBRARIES)
    if(NOT todo)
        return()
    endif()
    set(seen)
    while(todo)
        list(POP_FRONT todo t)
        if(t STREQUAL lib)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        # A library of test fixtures passes on every module to its tests, but its own headers
        # include few of them.
        get_target_property(type ${t} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${t} LINK_LIBRARIES)
            if(direct MATCHES "GTest::")
                continue()
            endif()
        endif()
        get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND todo ${interface})
        endif()
    endwhile()
endfunction()

# Defines the two targets that compile a layer's precompiled headers: `lib_anchor` with the
# standard headers and `headers` for the libraries and programs, `test_anchor` with gtest added
# (compiled as the test files are), both under the flags of the libraries `link`.
# A precompiled header's own target: an object library of one empty file that links `link`
# (whose flags the header is compiled under) and precompiles `headers`.
function(dunavrel_pch_anchor anchor link headers)
    set(anchor_source ${CMAKE_BINARY_DIR}/pch/empty.cpp)
    if(NOT EXISTS ${anchor_source})
        file(WRITE ${anchor_source} "// The precompiled headers' own target compiles nothing else.\n")
    endif()
    add_library(${anchor} OBJECT ${anchor_source})
    target_link_libraries(${anchor} PRIVATE ${link})
    target_precompile_headers(${anchor} PRIVATE ${headers})
    if(DUNAVREL_CCACHE)
        target_compile_options(${anchor} PRIVATE -fpch-preprocess)
        # The header itself is compiled without ccache: hashing it, ccache's preprocessing can
        # take the previous `.gch` beside it for the headers it stands for, and a changed header
        # then comes back as that stale one (a build that redefines every type of it).
        set_target_properties(${anchor} PROPERTIES CXX_COMPILER_LAUNCHER "")
    endif()
endfunction()

# The build's tools that include the standard headers and no layer's (the atlas painter): one
# header of the standard headers, compiled under the build type's flags, for all of them. A file
# of the atlas painter spent 0.85 s parsing those headers: its 32 files took 46 CPU s, with the
# header 28 (and 4 for the header itself).
#   dunavrel_std_header(<target>...)
function(dunavrel_std_header)
    if(NOT DUNAVREL_PCH)
        return()
    endif()
    if(NOT TARGET dunavrel_pch_std)
        dunavrel_pch_anchor(dunavrel_pch_std "" "${DUNAVREL_PCH_STD_HEADERS}")
    endif()
    foreach(t IN LISTS ARGN)
        target_precompile_headers(${t} REUSE_FROM dunavrel_pch_std)
        if(DUNAVREL_CCACHE)
            target_compile_options(${t} PRIVATE -fpch-preprocess)
        endif()
    endforeach()
endfunction()

function(dunavrel_pch_anchors lib_anchor test_anchor link headers optimisation)
    dunavrel_pch_anchor(${lib_anchor} "${link}" "${DUNAVREL_PCH_STD_HEADERS};${headers}")
    if(optimisation)
        target_compile_options(${lib_anchor} PRIVATE ${optimisation})
    endif()
    # The fuzz build has no tests, and a layer whose tests share the libraries' header has no
    # header of its own for them.
    if(TARGET GTest::gtest AND test_anchor)
        dunavrel_pch_anchor(${test_anchor} "${link};GTest::gtest"
                            "${DUNAVREL_PCH_STD_HEADERS};${headers};<gtest/gtest.h>")
        # Compiled as the test files are (cmake/build_speed.cmake).
        if(DUNAVREL_TEST_OPTIMISATION)
            target_compile_options(${test_anchor} PRIVATE ${DUNAVREL_TEST_OPTIMISATION})
        endif()
    endif()

endfunction()

function(dunavrel_precompile_headers)
    if(NOT DUNAVREL_PCH)
        return()
    endif()
    cmake_parse_arguments(PCH "WIDE_SHARED_BY_TESTS" "LAYER;WIDE_FOR"
        "DIRECTORIES;HEADERS;LINK;WIDE_HEADERS;LIGHT_DIRECTORIES;LIGHT_OPTIMISATION"
        ${ARGN})
    set(all)
    foreach(dir IN LISTS PCH_DIRECTORIES)
        dunavrel_collect_compiled_targets(found ${CMAKE_SOURCE_DIR}/${dir})
        list(APPEND all ${found})
    endforeach()

    set(lib_anchor dunavrel_pch_${PCH_LAYER})
    set(test_anchor dunavrel_pch_${PCH_LAYER}_tests)
    dunavrel_pch_anchors(${lib_anchor} ${test_anchor} "${PCH_LINK}" "${PCH_HEADERS}" "")
    # The libraries and programs of LIGHT_DIRECTORIES, compiled at LIGHT_OPTIMISATION, get the
    # layer's header compiled so as well.
    set(light)
    foreach(dir IN LISTS PCH_LIGHT_DIRECTORIES)
        dunavrel_collect_compiled_targets(found ${CMAKE_SOURCE_DIR}/${dir})
        list(APPEND light ${found})
    endforeach()
    if(light)
        set(light_anchor dunavrel_pch_${PCH_LAYER}_light)
        dunavrel_pch_anchors(${light_anchor} "" "${PCH_LINK}" "${PCH_HEADERS}"
                             "${PCH_LIGHT_OPTIMISATION}")
    endif()
    if(PCH_WIDE_FOR)
        set(wide_anchor dunavrel_pch_${PCH_LAYER}_wide)
        set(wide_test_anchor dunavrel_pch_${PCH_LAYER}_wide_tests)
        if(PCH_WIDE_SHARED_BY_TESTS)
            set(wide_test_anchor "")
        endif()
        # WIDE_FOR's own headers build on what it links; the library itself would be a cycle.
        get_target_property(wide_links ${PCH_WIDE_FOR} LINK_LIBRARIES)
        # Its users are compiled as WIDE_FOR is.
        set(wide_optimisation)
        if(PCH_WIDE_FOR IN_LIST light)
            set(wide_optimisation ${PCH_LIGHT_OPTIMISATION})
        endif()
        dunavrel_pch_anchors(${wide_anchor} "${wide_test_anchor}"
                             "${PCH_LINK};${wide_links}"
                             "${PCH_HEADERS};${PCH_WIDE_HEADERS}" "${wide_optimisation}")
    endif()

    foreach(t IN LISTS all)
        get_target_property(type ${t} TYPE)
        # Only targets with C++ sources of their own.
        get_target_property(sources ${t} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        if(NOT sources)
            continue()
        endif()
        # A target given a header of its own (Beast's: cmake/beast) keeps it.
        get_target_property(own ${t} DUNAVREL_OWN_PCH)
        if(own)
            continue()
        endif()
        # A target that does not link a library of the layer still gets its definitions, which
        # its headers depend on, or the compiler would refuse the precompiled header.
        foreach(lib IN LISTS PCH_LINK)
            dunavrel_links_to(linked ${t} ${lib})
            if(NOT linked)
                target_compile_definitions(${t} PRIVATE
                    $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
            endif()
        endforeach()
        set(wide FALSE)
        # A library of test fixtures includes few modules' headers, whatever it links.
        get_target_property(links ${t} LINK_LIBRARIES)
        if(PCH_WIDE_FOR AND NOT (type STREQUAL "STATIC_LIBRARY" AND links MATCHES "GTest::"))
            dunavrel_sees_headers_of(wide ${t} ${PCH_WIDE_FOR})
            if(t STREQUAL PCH_WIDE_FOR)
                set(wide TRUE)
            endif()
        endif()
        get_target_property(links ${t} LINK_LIBRARIES)
        if(links MATCHES "GTest::" AND wide AND PCH_WIDE_SHARED_BY_TESTS)
            set(anchor ${wide_anchor})
        elseif(links MATCHES "GTest::" AND wide)
            set(anchor ${wide_test_anchor})
        elseif(links MATCHES "GTest::")
            set(anchor ${test_anchor})
        elseif(wide)
            set(anchor ${wide_anchor})
        elseif(t IN_LIST light)
            set(anchor ${light_anchor})
        else()
            set(anchor ${lib_anchor})
        endif()
        target_precompile_headers(${t} REUSE_FROM ${anchor})
        set(used_${anchor} TRUE)
        # Lets ccache hash the precompiled header in its preprocessor mode as well.
        if(DUNAVREL_CCACHE)
            target_compile_options(${t} PRIVATE -fpch-preprocess)
        endif()
    endforeach()
    # A header no target reuses (the layer's own when all its libraries are compiled at
    # LIGHT_OPTIMISATION) is not built.
    foreach(anchor IN ITEMS ${lib_anchor} ${test_anchor} ${light_anchor})
        if(TARGET ${anchor} AND NOT used_${anchor})
            set_target_properties(${anchor} PROPERTIES EXCLUDE_FROM_ALL ON)
        endif()
    endforeach()
endfunction()
