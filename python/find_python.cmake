# Decides TOLVANE_PYTHON: ON by default when pybind11, the Python 3 development files and an
# interpreter with numpy and pandas are found. The interpreter is the first of python3 on PATH
# and /usr/bin/python3 that imports numpy and pandas (a bare interpreter earlier on PATH, a
# pyenv one say, is passed over, and the message says so); -DPython3_EXECUTABLE=... chooses.

function(tolvane_interpreter_with_numpy_and_pandas result)
    set(${result} "" PARENT_SCOPE)
    if(Python3_EXECUTABLE)
        set(${result} ${Python3_EXECUTABLE} PARENT_SCOPE)
        return()
    endif()
    find_program(path_python3 NAMES python3 NO_CACHE)
    foreach(candidate ${path_python3} /usr/bin/python3)
        if(NOT EXISTS ${candidate})
            continue()
        endif()
        execute_process(COMMAND ${candidate} -c "import numpy, pandas"
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        if(status EQUAL 0)
            set(${result} ${candidate} PARENT_SCOPE)
            return()
        endif()
        message(STATUS "Python module: ${candidate} passed over, it lacks numpy or pandas")
    endforeach()
endfunction()

set(python_possible OFF)
# A module built with the sanitizers cannot be loaded into an interpreter built without them.
if(NOT TOLVANE_SANITIZE AND NOT TOLVANE_SANITIZE_THREADS AND NOT TOLVANE_BUILD_FUZZ)
    tolvane_interpreter_with_numpy_and_pandas(chosen_python)
    if(chosen_python)
        set(Python3_EXECUTABLE ${chosen_python} CACHE FILEPATH "The Python of the tolvane module")
        find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
        find_package(pybind11 CONFIG QUIET)
        if(Python3_FOUND AND pybind11_FOUND)
            set(python_possible ON)
        endif()
    endif()
endif()

option(TOLVANE_PYTHON "Build the Python module tolvane" ${python_possible})
if(TOLVANE_PYTHON)
    if(NOT Python3_FOUND OR NOT pybind11_FOUND)
        message(FATAL_ERROR "TOLVANE_PYTHON needs pybind11 and Python 3 with its development "
                            "files, numpy and pandas (bash scripts/install-deps.sh)")
    endif()
    message(STATUS "Python module: ${Python3_EXECUTABLE} (Python ${Python3_VERSION}, "
                   "pybind11 ${pybind11_VERSION})")
else()
    message(STATUS "Python module: off")
endif()
