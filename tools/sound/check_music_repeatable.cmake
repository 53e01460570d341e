# Renders one music track once more and fails unless the bytes are the build's own.
#   cmake -DMUSIC=<tool> -DSOUNDFONT=<.sf2> -DTRACK=<file name> -DBUILT=<build's .ogg> -DSCRATCH=<file> -P ...
file(REMOVE ${SCRATCH})
execute_process(COMMAND ${MUSIC} render ${SOUNDFONT} ${TRACK} ${SCRATCH} RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the sequencer failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH} ${BUILT} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${TRACK} differs from the build's copy")
endif()
file(REMOVE ${SCRATCH})
