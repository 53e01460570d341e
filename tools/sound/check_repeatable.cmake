# Runs the synthesizer once more into a scratch folder and fails unless what it writes is byte
# for byte the build's own output: the sounds must not depend on the run. The embedding source
# holds every stream's bytes, so comparing it and the names header covers every sound.
#   cmake -DSYNTH=<tool> -DBUILT=<build's sound folder> -DSCRATCH=<folder> -P check_repeatable.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${SYNTH} ${SCRATCH} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the synthesizer failed: ${rc}")
endif()
foreach(f sound_data.cpp sound_ids.hpp)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${f} ${BUILT}/${f}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${f} differs from the build's copy")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
