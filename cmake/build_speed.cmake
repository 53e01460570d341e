# What keeps a clean build quick on a machine with few cores. scripts/build-costs measures a cold
# build's compile cost file by file in CPU seconds, which a busy machine barely changes.
#
# The linker: lld (Debian package lld) when present, which links the big test binaries in a
# fraction of the time of ld.bfd. Off with -DDUNAVREL_LLD=OFF.
#
# The test binaries (executables linking GoogleTest), through dunavrel_speed_up_tests():
# - Unity builds: CMake compiles a test binary's sources in batches of DUNAVREL_UNITY_BATCH
#   files, one translation unit a batch, so GoogleTest, the standard library and the layers'
#   headers are parsed and their templates instantiated once a batch rather than once a file.
#   A batch of more than DUNAVREL_UNITY_SPLIT_LINES lines is cut into equal parts; in the core
#   and the protocol past DUNAVREL_UNITY_LINES lines; each file's lines counted at its
#   DUNAVREL_UNITY_WEIGHT percent (100 unless its folder says).
#   A new test file listed in a target joins a batch by itself; its helpers in anonymous
#   namespaces then share the batch with those of the other files, so their names must differ
#   (the core's boss fight tests, written after one pattern, name their constants after their
#   boss). The client's boss tests (boss_*_test.cpp), pictures written after one pattern, are
#   compiled alone. Off with -DDUNAVREL_UNITY=OFF (the build each file must also pass alone).
# - Their own sources are compiled at DUNAVREL_TEST_OPTIMISATION, -O1 by default, while the
#   libraries and the tests' support libraries, where the matches, fights and bots run, keep
#   the build type's flags. Code generation at -O3 was a third of a test file's compile time.
#   The tests' precompiled header is compiled the same way (a header precompiled at another
#   optimisation is refused, or worse), and so is a fixture library that links GoogleTest
#   (the client's program fixtures), which shares that header.
# - The libraries (dunavrel_unity_library()) are batched folder by folder, up to
#   DUNAVREL_UNITY_LIBRARY_BATCH files of one folder a batch, so a boss's or a bot's files share
#   a batch with their own folder's only. Their helpers in anonymous namespaces then meet those
#   of the other files of that folder, so a helper is named after what it does in its own file
#   (a `plus` in two of the bots' files would clash; in the CI build, below, in any two of the
#   core's files). A
#   file that takes long to compile by itself is named ALONE and compiled alone, so no batch
#   grows past the slowest file. Off with -DDUNAVREL_UNITY=OFF as well, or for one library with
#   -DDUNAVREL_UNITY_SKIP=<target>;<target>.

option(DUNAVREL_LLD "Link with lld when it is installed" ON)
if(DUNAVREL_LLD AND NOT DUNAVREL_FUZZ)
    find_program(DUNAVREL_LLD_PROGRAM ld.lld)
    if(DUNAVREL_LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# The continuous-integration build (-DDUNAVREL_CI=ON, which `make` passes when CI=true) builds
# what its tests run: the test binaries' own sources at -Og, and no benchmarks (it never runs
# them, and they cost as much to compile at -O0 as at -O3: their time is in the front end).
# The core's and the protocol's libraries are compiled at DUNAVREL_CI_CORE_OPTIMISATION, the
# client's and the engine's at DUNAVREL_CI_CLIENT_OPTIMISATION.
option(DUNAVREL_CI "Build for the continuous-integration run" OFF)

# It also compiles the client's libraries and programs at DUNAVREL_CI_CLIENT_OPTIMISATION: code
# generation at -O3 is a sixth to a quarter of their compile time (the HUD's batch: 17.8 s at -O3,
# 12.9 at -O1), and -Og takes a tenth less again than -O1 (9.3 -> 8.5 s the HUD's batch, 9.2 ->
# 7.5 the editor's), while the tests spend their time in the drawing and in the core's and the
# protocol's code (the matches, fights and bots): the whole suite took 292 CPU s with the client
# at -O1, 297 at -Og. At -Og GCC 12 warns
# of values "maybe used uninitialized" inside std::optional's comparison and string equality
# where every path sets them (a camera system, an editor batch, the room maps); that one warning
# is left out of the client's libraries in this build, -Wuninitialized (a value surely used unset)
# stays. They get the engine's precompiled header and the wide one compiled at this level too
# (cmake/precompiled_headers.cmake).
# The game that `make run` builds is not a CI build and keeps the release flags.
set(DUNAVREL_CI_CLIENT_OPTIMISATION "-Og;-Wno-maybe-uninitialized" CACHE STRING
    "Optimisation of the client's libraries and programs in the CI build (empty: the build type's)")
# So are the engine's libraries (DUNAVREL_CI_ENGINE_LIGHT), which then share the client's copy of
# the engine's header: their 36 objects took 88 CPU s at -Og where they took 140 at -O3 (three
# jobs, load 15, no compiler cache), and the whole test suite took 278 s of wall and 477 CPU s
# on two cores at load 5-11 with them at -Og, 294 s and 505 CPU s at -O3 at load 14-19 (the
# drawing tests' time is llvmpipe's, the matches' the core's): no test binary slower by more
# than its spread.
option(DUNAVREL_CI_ENGINE_LIGHT
    "Compile the engine's libraries at DUNAVREL_CI_CLIENT_OPTIMISATION in the CI build" ON)

# GCC's own garbage collector: it sweeps its heap first at 128 MB, then each time the heap has
# doubled, which in a big translation unit is a tenth to a sixth of the compile time (a client
# test batch, a large library batch). With a first sweep at a gibibyte those units compile
# 12-17 % faster and take up to a quarter more memory (2 GB at most, a client test batch); the
# continuous-integration build's two jobs can spare that, a developer's build of a job a core
# may not, so AUTO turns it on in that build only.
set(DUNAVREL_GCC_HEAP AUTO CACHE STRING
    "Let GCC's heap grow to a gibibyte before its first sweep: ON, OFF or AUTO (in CI only)")
set(big_heap ${DUNAVREL_GCC_HEAP})
if(DUNAVREL_GCC_HEAP STREQUAL "AUTO")
    set(big_heap ${DUNAVREL_CI})
endif()
if(big_heap AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=ggc-min-heapsize=1048576)
endif()

option(DUNAVREL_UNITY "Compile the test binaries' sources in batches" ON)
set(DUNAVREL_UNITY_BATCH 8 CACHE STRING "Test files in one unity batch, at most")
set(DUNAVREL_UNITY_LINES 1800 CACHE STRING
    "Weighed lines past which a group of the core's or the protocol's test files is cut")
set(DUNAVREL_UNITY_SPLIT_LINES 1800 CACHE STRING
    "Lines past which a group of the other test files is cut into batches of about equal lines")
set(DUNAVREL_UNITY_LIBRARY_BATCH 4 CACHE STRING "Library files in one unity batch")
# The continuous-integration build's two jobs take the client's library batches twice as long:
# each batch loads its precompiled header (2.2 s for a screen's wide one) and emits the inline
# code its files share once. A library named in DUNAVREL_CI_UNITY_LIBRARY_KEEP keeps the batches of
# four there: for when files of one folder, four apart, have helpers or constants of the same
# name. The client's files
# name their helpers after their own file (a widget's `icon_square`, an exit's `EXIT_SPARK`), so
# none is kept today: the eight libraries kept at four until then, 36 batches of 243 CPU s, took
# 21 of 194 s in eights (a busy machine's CPU seconds, both). There a client library's files are
# batched across its folders too, sixteen a batch (in eights the client's library batches went
# 136 -> 114, their CPU seconds 1,056 -> 1,027 on a busy machine; in sixteens 114 -> 98, and the
# 20 batches of seven of them, 220 CPU s, came in 11 of 155): a module's files name their helpers
# after their own file whatever its folder. In the libraries
# named in DUNAVREL_CI_UNITY_LIBRARY_HALF files eight apart share a helper's or a constant's name
# (the campaign renderer's `MATCH_SCOPED` and `DUST`, the campaign menu's `TEXT_MAP`, the shop
# screen's `word`), so they take eight files a batch.
set(DUNAVREL_CI_UNITY_LIBRARY_BATCH 16 CACHE STRING "Library files in one unity batch in the CI build")
set(DUNAVREL_CI_UNITY_LIBRARY_KEEP "" CACHE STRING
    "Client libraries that keep batches of DUNAVREL_UNITY_LIBRARY_BATCH in the CI build")
set(DUNAVREL_CI_UNITY_LIBRARY_HALF
    "dunavrel_client_campaign_menu;dunavrel_client_options_screen;dunavrel_client_render_campaign;dunavrel_client_shop_screen"
    CACHE STRING "Client libraries that take half as many files a batch in the CI build")
# The core's library is batched the same way there (56 batches of four files, 155 CPU s, became
# 12 of sixteen, 116 CPU s: one file at a time on each of two cores, side by side, load 6-7): its
# files, whatever their folder, name their file-local helpers and constants after their own file
# or boss (`route_plus`, `MANDIBULA_HARD`), which compiling all of them as one file checks. Their
# names differ even where the parameters do: in one batch a call would take another file's
# overload silently (a `contains` of a vector over its own file's of a span), which only a
# helper left unused then shows. So is the library of the core's test fixtures with the bosses'
# pilots, which name their constants after their boss (`DRUSA_TICKS_PER_CELL`): 14 objects of
# 18 CPU s became 2 of 9 (the same two cores). The sound synthesizer's eleven files and the
# online stand-in's fourteen, whose helpers have names of their own too, are one batch each
# there (21.6 CPU s in 11 objects became 7.2, the stand-in's 40.8 s in 5 batches 17.9).
set(DUNAVREL_CI_UNITY_LIBRARY_WIDE
    "dunavrel_core;dunavrel_core_support;dunavrel_sound_synth;dunavrel_online_stand_in" CACHE STRING
    "Libraries outside the client batched across their folders in the CI build")
# Those libraries take up to DUNAVREL_CI_UNITY_WIDE_BATCH files a batch: since no two of the
# core's files share a helper's name, its library compiles in 3 batches of up to 64 files (39 s
# and 1.3 GB at most). With the files it compiles alone, two jobs on two cores took 91 and 85
# CPU s (46 and 42 s of wall) where the 12 batches of sixteen took 111 and 117 (56 and 60 s),
# two runs each, turn about, no compiler cache, load 8-12.
set(DUNAVREL_CI_UNITY_WIDE_BATCH 64 CACHE STRING
    "Files in one unity batch of a library of DUNAVREL_CI_UNITY_LIBRARY_WIDE in the CI build")
set(DUNAVREL_UNITY_SKIP "" CACHE STRING "Libraries whose files are compiled one by one")
set(DUNAVREL_TEST_OPTIMISATION "-O1" CACHE STRING
    "Optimisation of the test binaries' own sources (empty: the build type's)")
if(DUNAVREL_FUZZ)
    set(DUNAVREL_TEST_OPTIMISATION "")
elseif(DUNAVREL_CI)
    set(DUNAVREL_TEST_OPTIMISATION "-Og")
endif()
# The continuous-integration build cuts its test batches at DUNAVREL_CI_UNITY_LINES weighed lines
# in every layer, about twice the others' limits: its two jobs build one batch each, so a longer
# batch costs no waiting core, and every batch less is one reading of the headers and one copy of
# the inline code they share less (two client batches of one group, 23.9 CPU s apart, took 19.6
# as one). The core's tests in batches of sixteen files and 8,000 lines (7 batches rather than
# 14) took as long, 117 CPU s both, so theirs stay at eight.
set(DUNAVREL_CI_UNITY_LINES 4000 CACHE STRING
    "Weighed lines past which a group of test files is cut in the CI build")
# The client's test batches there take up to DUNAVREL_CI_UNITY_CLIENT_BATCH files and
# DUNAVREL_CI_UNITY_CLIENT_LINES lines: every batch loads the wide header, parses GoogleTest and
# emits the inline code its files share once, so two batches of the main test binary, 16.3 and
# 23.3 CPU s, took 37.4 as one (1.6 GB at most), and the 43 batches of the five test binaries
# this joins, 655 CPU s, come in 23 of 558 s (a busy machine's CPU seconds, both). At 24 files
# and 12,000 lines the main test binary's 18 batches were 12, 539 CPU s -> 479. A client test
# binary's files are now one group, cut into parts of up to 20,000 lines: the main test binary's
# 279 files in four batches of about 19,000 lines took 381 CPU s where its twelve took 488, and
# 3.2 GB at most a batch where they took 2.1 (the same files on a busy machine; the windowed
# program tests' two batches, 29 CPU s, are one of 24). Any two of a binary's files may then
# meet in a batch, so the file-local helpers of a client test binary's files all have names of
# their own (`cache_test_plugin`, `settings_test_plugin`), and GoogleTest's own namespace is
# spelt `::testing` beside the tests' `dunavrel_client::testing`.
set(DUNAVREL_CI_UNITY_CLIENT_BATCH 1000 CACHE STRING
    "Client test files in one unity batch in the CI build, at most")
set(DUNAVREL_CI_UNITY_CLIENT_LINES 20000 CACHE STRING
    "Weighed lines past which a group of client test files is cut in the CI build")

# In the CI build, compiles the libraries and programs defined in `dir` and below that are not
# tests (nor test fixtures linking GoogleTest, already at DUNAVREL_TEST_OPTIMISATION) at
# DUNAVREL_CI_CLIENT_OPTIMISATION.
function(dunavrel_lighten_ci_build dir)
    if(NOT DUNAVREL_CI OR NOT DUNAVREL_CI_CLIENT_OPTIMISATION)
        return()
    endif()
    dunavrel_collect_compiled_targets(targets ${dir})
    foreach(t IN LISTS targets)
        get_target_property(links ${t} LINK_LIBRARIES)
        if(links MATCHES "GTest::")
            continue()
        endif()
        target_compile_options(${t} PRIVATE ${DUNAVREL_CI_CLIENT_OPTIMISATION})
    endforeach()
endfunction()

# In the CI build, the core's and the protocol's libraries (the rules, the messages and the
# tests' support libraries, where the matches, fights and bots of every layer's tests run) are
# compiled at DUNAVREL_CI_CORE_OPTIMISATION. Side by side on two cores their 94 files took 232 s
# at -O3 and 189 at -O1 (-O2 about halfway), while the whole test suite took 293 and 301 CPU
# seconds in two runs with them at -O3, 295 and 313 at -O1: the tests barely wait on their
# optimisation. The game that `make run` builds keeps the release flags.
set(DUNAVREL_CI_CORE_OPTIMISATION "-O1" CACHE STRING
    "Optimisation of the core's and the protocol's libraries in the CI build (empty: the build type's)")
function(dunavrel_ci_core_optimisation)
    if(NOT DUNAVREL_CI OR NOT DUNAVREL_CI_CORE_OPTIMISATION)
        return()
    endif()
    foreach(t IN LISTS ARGN)
        target_compile_options(${t} PRIVATE ${DUNAVREL_CI_CORE_OPTIMISATION})
    endforeach()
endfunction()

# The test tools, whose speed the tests barely notice (the online stand-in, its server and
# Beast's code under them): at -O1, and at -Og in the CI build, where the client's WebSocket link,
# which shares Beast's precompiled header with them, is compiled at -Og too (the stand-in's and
# Beast's eight files took 62 CPU s, the program's at -O3 and the rest at -O1, and 45 at -Og).
set(DUNAVREL_TEST_TOOL_OPTIMISATION -O1)
if(DUNAVREL_CI AND NOT DUNAVREL_FUZZ)
    set(DUNAVREL_TEST_TOOL_OPTIMISATION -Og)
endif()

# Batches and optimises every test binary defined in `dir` and below.
function(dunavrel_speed_up_tests dir)
    dunavrel_collect_targets(targets ${dir})
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        get_target_property(links ${t} LINK_LIBRARIES)
        if(NOT links MATCHES "GTest::")
            continue()
        endif()
        # A library of test fixtures that links GoogleTest shares the tests' precompiled header,
        # so it is compiled as they are; it keeps the batches of its own folders.
        if(type STREQUAL "STATIC_LIBRARY" AND DUNAVREL_TEST_OPTIMISATION)
            target_compile_options(${t} PRIVATE ${DUNAVREL_TEST_OPTIMISATION})
        endif()
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        if(DUNAVREL_TEST_OPTIMISATION)
            target_compile_options(${t} PRIVATE ${DUNAVREL_TEST_OPTIMISATION})
        endif()
        if(DUNAVREL_UNITY)
            dunavrel_batch_tests(${t})
        endif()
    endforeach()
endfunction()

# Puts the sources of the test binary `target` in batches: the files are taken in their order in
# groups of DUNAVREL_UNITY_BATCH, and a group of more lines than its layer's limit is cut into as
# many parts of about equal lines as it needs, which keeps the longest groups' batches near the
# others. Each part reads the module headers its files include again (a batch of one short
# client test file over the program fixtures takes over half as long as a whole group), and
# lines are only a rough measure of a batch's time, since those headers weigh as much as a
# file's own code. A batch only ever holds files of one group, so no two helpers of the same
# name meet anew when a file is added. The client's boss tests are compiled alone.
# The limit is DUNAVREL_UNITY_SPLIT_LINES for the engine's and the client's tests, and
# DUNAVREL_UNITY_LINES for the core's and the protocol's. Every batch there spends 4 to 5 s on
# an idle core on the headers it reads again; a line of a campaign, match or message test adds
# about 5 ms to that (the campaign's headers, the match's templates, the messages' variants),
# one of a boss fight's test about 3 (the fights run in the pilots, in the support library): a
# file whose source property DUNAVREL_UNITY_WEIGHT is set counts its lines at that percent, in
# any layer (the client's editor tests build their documents, hubs and panels inline). At
# 1,800 of those lines a core batch took up to 13 s; cut where the lines ran past 2,000 rather
# than into equal parts, the batches took up to 15 s and their leftovers were a file each.
function(dunavrel_batch_tests target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(limit ${DUNAVREL_UNITY_SPLIT_LINES})
    foreach(layer core protocol)
        set(layer_dir "${CMAKE_SOURCE_DIR}/${layer}")
        cmake_path(IS_PREFIX layer_dir "${source_dir}" NORMALIZE inside)
        if(inside)
            set(limit ${DUNAVREL_UNITY_LINES})
        endif()
    endforeach()
    set(per_group ${DUNAVREL_UNITY_BATCH})
    if(DUNAVREL_CI)
        set(limit ${DUNAVREL_CI_UNITY_LINES})
        set(client_dir "${CMAKE_SOURCE_DIR}/client")
        cmake_path(IS_PREFIX client_dir "${source_dir}" NORMALIZE in_client)
        if(in_client)
            set(limit ${DUNAVREL_CI_UNITY_CLIENT_LINES})
            set(per_group ${DUNAVREL_CI_UNITY_CLIENT_BATCH})
        endif()
    endif()
    set(batch 0)
    # The files of the group being filled and their lengths, for the cut of a long group.
    set(group_paths)
    set(group_lengths)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
        if(NOT source_dir STREQUAL "${CMAKE_SOURCE_DIR}/core"
           AND source MATCHES "(^|/)boss_[^/]*_test\\.cpp$")
            continue()
        endif()
        # Every line of the file, read as UTF-8 (read as bytes, a line would break at each accent).
        file(STRINGS ${path} text ENCODING UTF-8)
        list(LENGTH text length)
        get_source_file_property(weight ${path} TARGET_DIRECTORY ${target} DUNAVREL_UNITY_WEIGHT)
        if(weight)
            math(EXPR length "${length} * ${weight} / 100")
        endif()
        list(APPEND group_paths ${path})
        list(APPEND group_lengths ${length})
        list(LENGTH group_paths filled)
        if(filled EQUAL per_group)
            dunavrel_cut_test_group(${target} "${group_paths}" "${group_lengths}" batch ${limit})
            set(group_paths)
            set(group_lengths)
        endif()
    endforeach()
    if(group_paths)
        dunavrel_cut_test_group(${target} "${group_paths}" "${group_lengths}" batch ${limit})
    endif()
endfunction()

# Gives the files `paths` (of `lengths` lines) of one group of the test binary `target` the
# batches from number ${${next}} on: one batch when they are `limit` lines or fewer (by default
# DUNAVREL_UNITY_SPLIT_LINES), else as many as that many lines a batch needs, each file joining
# the part its middle line falls in, so the parts are about equal. Leaves `next` at the number
# after the last batch.
#   dunavrel_cut_test_group(<target> <paths> <lengths> <next> [<limit>])
function(dunavrel_cut_test_group target paths lengths next)
    set(limit ${DUNAVREL_UNITY_SPLIT_LINES})
    if(ARGC GREATER 4)
        set(limit ${ARGV4})
    endif()
    set(total 0)
    foreach(length IN LISTS lengths)
        math(EXPR total "${total} + ${length}")
    endforeach()
    set(parts 1)
    if(limit GREATER 0)
        math(EXPR parts "(${total} + ${limit} - 1) / ${limit}")
    endif()
    if(parts LESS 1)
        set(parts 1)
    endif()
    set(first ${${next}})
    set(before 0)
    set(last_part 0)
    set(i 0)
    foreach(path IN LISTS paths)
        list(GET lengths ${i} length)
        # The part of the file's middle line, 0 to parts - 1 (in doubled lines, to stay whole).
        math(EXPR part "((2 * ${before} + ${length}) * ${parts}) / (2 * ${total} + 1)")
        math(EXPR number "${first} + ${part}")
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES UNITY_GROUP test_${number})
        math(EXPR before "${before} + ${length}")
        set(last_part ${part})
        math(EXPR i "${i} + 1")
    endforeach()
    math(EXPR after "${first} + ${last_part} + 1")
    set(${next} ${after} PARENT_SCOPE)
endfunction()

# Sets `out` to the absolute paths of the C++ sources of `target` that the build does not generate.
function(dunavrel_written_sources out target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(paths)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
        get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
        if(NOT generated)
            list(APPEND paths ${path})
        endif()
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Batches the sources of the library `target` folder by folder, up to DUNAVREL_UNITY_LIBRARY_BATCH
# files of one folder a batch (in the CI build a client library's files, whatever their folder,
# DUNAVREL_CI_UNITY_LIBRARY_BATCH a batch, and one of DUNAVREL_CI_UNITY_LIBRARY_WIDE's
# DUNAVREL_CI_UNITY_WIDE_BATCH); the sources after ALONE are compiled by themselves, and those
# after ALONE_OUTSIDE_CI too except in the CI build, which batches them with the rest.
#   dunavrel_unity_library(<target> [ALONE <source>...] [ALONE_OUTSIDE_CI <source>...])
function(dunavrel_unity_library target)
    cmake_parse_arguments(UNITY "" "" "ALONE;ALONE_OUTSIDE_CI" ${ARGN})
    if(NOT DUNAVREL_UNITY OR target IN_LIST DUNAVREL_UNITY_SKIP)
        return()
    endif()
    if(NOT DUNAVREL_CI)
        list(APPEND UNITY_ALONE ${UNITY_ALONE_OUTSIDE_CI})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(source_dir ${target} SOURCE_DIR)
    list(TRANSFORM UNITY_ALONE PREPEND ${source_dir}/)
    set(per_batch ${DUNAVREL_UNITY_LIBRARY_BATCH})
    set(client_dir "${CMAKE_SOURCE_DIR}/client")
    cmake_path(IS_PREFIX client_dir "${source_dir}" NORMALIZE in_client)
    set(across_folders FALSE)
    if(DUNAVREL_CI AND (in_client OR target IN_LIST DUNAVREL_CI_UNITY_LIBRARY_WIDE)
       AND NOT target IN_LIST DUNAVREL_CI_UNITY_LIBRARY_KEEP)
        set(per_batch ${DUNAVREL_CI_UNITY_LIBRARY_BATCH})
        if(NOT in_client)
            set(per_batch ${DUNAVREL_CI_UNITY_WIDE_BATCH})
        endif()
        if(target IN_LIST DUNAVREL_CI_UNITY_LIBRARY_HALF)
            math(EXPR per_batch "${per_batch} / 2")
        endif()
        set(across_folders TRUE)
    endif()
    set(folders)
    dunavrel_written_sources(paths ${target})
    foreach(path IN LISTS paths)
        if(path IN_LIST UNITY_ALONE)
            continue()
        endif()
        cmake_path(GET path PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${source_dir})
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(across_folders)
            set(key all)
        endif()
        if(NOT key IN_LIST folders)
            list(APPEND folders ${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${per_batch}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES UNITY_GROUP ${key}_${batch})
    endforeach()
endfunction()

# The continuous-integration build leaves the benchmarks of `dir` and below out of `all`; a
# developer's build (`make build`, `make bench`) keeps them.
function(dunavrel_leave_out_benchmarks dir)
    if(NOT DUNAVREL_CI)
        return()
    endif()
    dunavrel_collect_targets(targets ${dir})
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
        endif()
    endforeach()
endfunction()

# The tests of a GoogleTest binary, one CTest test each (gtest_discover_tests), or in the
# continuous-integration build, for a binary given SHARDS, as that many CTest tests, each running
# its share of the binary's tests in one process (GoogleTest's own sharding: test i of the binary
# goes to share i mod SHARDS). Starting a process and CTest's bookkeeping cost more than most of
# these tests themselves: the core's 893 tests took 55 s of wall time on two cores one process a
# test, and 8.6 s in one process. A developer's build keeps one CTest test a test, so a single one
# can be run by name (`ctest -R`), and a shard's failure names the failing test in its output.
#   dunavrel_discover_tests(<target> [SHARDS <n>] [PROPERTIES <name> <value>...])
function(dunavrel_discover_tests target)
    cmake_parse_arguments(TESTS "" "SHARDS" "PROPERTIES" ${ARGN})
    if(NOT DUNAVREL_CI OR NOT TESTS_SHARDS)
        gtest_discover_tests(${target} PROPERTIES ${TESTS_PROPERTIES} DISCOVERY_TIMEOUT 60)
        return()
    endif()
    math(EXPR last "${TESTS_SHARDS} - 1")
    foreach(i RANGE ${last})
        set(name "${target}.share${i}of${TESTS_SHARDS}")
        add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
        # Started early: each takes seconds, and a fresh build folder has no record of their times.
        set_tests_properties(${name} PROPERTIES ${TESTS_PROPERTIES} COST 20
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${TESTS_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
endfunction()

# In the CI build the client's libraries are compiled in pools: the sources of the libraries
# that share a precompiled header and compile options are compiled in one library, the pool,
# DUNAVREL_CI_POOL_BATCH files a batch across the libraries; each library keeps its name, its
# links and the objects of its generated sources, and links its pool. Most libraries are a batch
# of a few files by themselves, and a batch pays again for loading the wide header, the module
# headers its files read and the inline code they share: the 108 batches of those libraries took
# 674 CPU s, in 37 batches of sixteen files 532, in 25 of thirty-two 396 (on two cores under load
# 10-15, each the same files). The batches a library had (its files of one batch, a file
# compiled ALONE) never meet in a batch of the pool, so no two files of one library meet that
# did not before; the libraries' files name their helpers inside the module's namespace, so
# files of two libraries do not clash. So a pool has at least as many batches as its library of
# most batches had, and its files are spread evenly over them: the libraries of the engine's
# header take five batches of about 53 files at 64 a batch (107 CPU s, where the twelve of
# about 22 they took while the bosses' looks were compiled a file a batch took 129), those of
# the wide header five of 52 (163 CPU s, where nine of 29 took 179; two cores each, side by
# side). A library named in DUNAVREL_CI_POOL_SKIP keeps its own batches. A program that links
# any pooled library links them all (below).
option(DUNAVREL_CI_POOL "Compile the client's libraries in pools in the CI build" ON)
set(DUNAVREL_CI_POOL_BATCH 64 CACHE STRING "Files of the pooled client libraries in one batch")
set(DUNAVREL_CI_POOL_SKIP "" CACHE STRING "Client libraries that keep their own batches in the CI build")
function(dunavrel_pool_ci_libraries dir)
    if(NOT DUNAVREL_CI OR NOT DUNAVREL_CI_POOL OR NOT DUNAVREL_UNITY)
        return()
    endif()
    dunavrel_collect_compiled_targets(targets ${dir})
    set(pools)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        get_target_property(links ${t} LINK_LIBRARIES)
        if(NOT type STREQUAL "STATIC_LIBRARY" OR links MATCHES "GTest::" OR t IN_LIST DUNAVREL_UNITY_SKIP
           OR t IN_LIST DUNAVREL_CI_POOL_SKIP)
            continue()
        endif()
        get_target_property(pch ${t} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(options ${t} COMPILE_OPTIONS)
        string(MAKE_C_IDENTIFIER "${pch}|${options}" key)
        if(NOT key IN_LIST pools)
            list(APPEND pools ${key})
            set(members_${key})
        endif()
        list(APPEND members_${key} ${t})
    endforeach()
    set(number 0)
    set(pooled)
    foreach(key IN LISTS pools)
        list(LENGTH members_${key} count)
        if(count LESS 2)
            continue()
        endif()
        set(pool dunavrel_ci_pool_${number})
        math(EXPR number "${number} + 1")
        add_library(${pool} STATIC)
        set(first TRUE)
        set(batches)  # the pool's batches, each with the number of files it holds
        foreach(t IN LISTS members_${key})
            if(first)
                get_target_property(pch ${t} PRECOMPILE_HEADERS_REUSE_FROM)
                get_target_property(options ${t} COMPILE_OPTIONS)
                if(pch)
                    target_precompile_headers(${pool} REUSE_FROM ${pch})
                endif()
                if(options)
                    set_target_properties(${pool} PROPERTIES COMPILE_OPTIONS "${options}")
                endif()
                set(first FALSE)
            endif()
            foreach(property COMPILE_DEFINITIONS INCLUDE_DIRECTORIES)
                get_target_property(values ${t} ${property})
                if(values)
                    set_property(TARGET ${pool} APPEND PROPERTY ${property} "${values}")
                endif()
            endforeach()
            # What the library links outside the client; of the client's libraries, which link
            # the pools, only their include folders and definitions (a link would close a cycle
            # through the precompiled headers' own targets).
            get_target_property(values ${t} LINK_LIBRARIES)
            foreach(lib IN LISTS values)
                if(lib IN_LIST targets)
                    target_include_directories(${pool} PRIVATE
                        $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
                    target_compile_definitions(${pool} PRIVATE
                        $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
                elseif(lib MATCHES "::" AND NOT TARGET ${lib})
                    message(FATAL_ERROR "${t} links ${lib}, which the top folder does not see: "
                                        "find its package in CMakeLists.txt before the client")
                else()
                    target_link_libraries(${pool} PRIVATE ${lib})
                endif()
            endforeach()
            get_target_property(values ${t} MANUALLY_ADDED_DEPENDENCIES)
            if(values)
                add_dependencies(${pool} ${values})
            endif()
            # The library's files by the batch they had: its unity group, or the file itself.
            set(chunks)
            dunavrel_written_sources(paths ${t})
            foreach(path IN LISTS paths)
                get_source_file_property(group ${path} TARGET_DIRECTORY ${t} UNITY_GROUP)
                if(NOT group)
                    string(MAKE_C_IDENTIFIER "${path}" group)
                endif()
                if(NOT group IN_LIST chunks)
                    list(APPEND chunks ${group})
                    set(chunk_${t}_${group})
                endif()
                list(APPEND chunk_${t}_${group} ${path})
                set_source_files_properties(${path} TARGET_DIRECTORY ${t}
                                            PROPERTIES HEADER_FILE_ONLY ON)
                target_sources(${pool} PRIVATE ${path})
            endforeach()
            set_target_properties(${t} PROPERTIES LINKER_LANGUAGE CXX)
            target_link_libraries(${t} PRIVATE ${pool})
            set(chunks_${t} ${chunks})
        endforeach()
        # Each batch a library had goes into the first batch of the pool with room for it that
        # holds none of the library's others; the libraries of most batches first, so that
        # those of a batch each (the bosses' looks, compiled alone) spread over the first ones.
        # As many batches as the files or a library's batches need, filled alike.
        set(most 1)
        set(files 0)
        foreach(t IN LISTS members_${key})
            list(LENGTH chunks_${t} n)
            if(n GREATER most)
                set(most ${n})
            endif()
            foreach(group IN LISTS chunks_${t})
                list(LENGTH chunk_${t}_${group} size)
                math(EXPR files "${files} + ${size}")
            endforeach()
        endforeach()
        math(EXPR needed "(${files} + ${DUNAVREL_CI_POOL_BATCH} - 1) / ${DUNAVREL_CI_POOL_BATCH}")
        if(needed LESS most)
            set(needed ${most})
        endif()
        math(EXPR room "(${files} + ${needed} - 1) / ${needed}")
        set(order)
        foreach(n RANGE ${most} 1 -1)
            foreach(t IN LISTS members_${key})
                list(LENGTH chunks_${t} count)
                if(count EQUAL n)
                    list(APPEND order ${t})
                endif()
            endforeach()
        endforeach()
        foreach(t IN LISTS order)
            foreach(group IN LISTS chunks_${t})
                list(LENGTH chunk_${t}_${group} size)
                set(placed -1)
                set(index 0)
                foreach(filled IN LISTS batches)
                    math(EXPR after "${filled} + ${size}")
                    if(NOT after GREATER room AND NOT t IN_LIST holds_${pool}_${index})
                        set(placed ${index})
                        break()
                    endif()
                    math(EXPR index "${index} + 1")
                endforeach()
                if(placed EQUAL -1)
                    set(placed ${index})
                    list(APPEND batches 0)
                    set(holds_${pool}_${placed})
                endif()
                list(GET batches ${placed} filled)
                math(EXPR filled "${filled} + ${size}")
                list(REMOVE_AT batches ${placed})
                list(INSERT batches ${placed} ${filled})
                list(APPEND holds_${pool}_${placed} ${t})
                set_source_files_properties(${chunk_${t}_${group}} TARGET_DIRECTORY ${pool}
                                            PROPERTIES UNITY_GROUP pool_${placed})
            endforeach()
        endforeach()
        set_target_properties(${pool} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
        list(APPEND pooled ${members_${key}})
    endforeach()
    # A program takes whole objects of a pool, each with the files of several libraries, so a
    # program that links one pooled library links them all (the linker still takes only the
    # objects it needs).
    if(NOT pooled)
        return()
    endif()
    dunavrel_collect_targets(everything ${CMAKE_SOURCE_DIR})
    foreach(program IN LISTS everything)
        get_target_property(type ${program} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        dunavrel_links_to(reaches ${program} ${pooled})
        if(reaches)
            target_link_libraries(${program} PRIVATE ${pooled})
        endif()
    endforeach()
endfunction()
