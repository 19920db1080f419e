# Installs the build tree at BUILD_DIR into PREFIX as a user would, then checks what landed:
# tolvane and tolvane-batch in PREFIX/BINDIR, both answering --version, the batch tool drawing a
# diagram through its installed module, and a desktop entry that
# desktop-file-validate passes without a word and whose Exec names the installed app.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with status ${status}")
endif()

foreach(program tolvane tolvane-batch)
    execute_process(COMMAND "${PREFIX}/${BINDIR}/${program}" --version
                    RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT version MATCHES "^${program} [0-9]")
        message(FATAL_ERROR "${PREFIX}/${BINDIR}/${program} --version: status ${status}, "
                            "output '${version}', errors '${errors}'")
    endif()
endforeach()

# The batch tool finds its diagram module in the installed tree.
execute_process(COMMAND "${PREFIX}/${BINDIR}/tolvane-batch" --diagrams svg --items fe2o3
                        --output-dir "${PREFIX}" "${EXAMPLE}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS "${PREFIX}/spinel_examples_CrMg.svg")
    message(FATAL_ERROR "installed tolvane-batch --diagrams svg: status ${status}, errors '${errors}'")
endif()

set(entry "${PREFIX}/share/applications/tolvane.desktop")
find_program(desktop_file_validate desktop-file-validate)
if(NOT desktop_file_validate)
    message(FATAL_ERROR "desktop-file-validate not found (Debian: desktop-file-utils)")
endif()
execute_process(COMMAND "${desktop_file_validate}" "${entry}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}: status ${status}\n${report}")
endif()

# The menu starts the program by name, so it must be the one installed in PREFIX/BINDIR.
file(STRINGS "${entry}" exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=tolvane %f" OR NOT EXISTS "${PREFIX}/${BINDIR}/tolvane")
    message(FATAL_ERROR "${entry}: '${exec_line}' does not start the installed tolvane with a file")
endif()
if(NOT EXISTS "${PREFIX}/share/icons/hicolor/256x256/apps/tolvane.png")
    message(FATAL_ERROR "the icon the desktop entry names was not installed")
endif()
