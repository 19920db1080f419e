# CITATION.cff at SOURCE_DIR gives the project's version VERSION, so that a citation names the
# release it was made with.
file(STRINGS "${SOURCE_DIR}/CITATION.cff" version_line REGEX "^version:")
if(NOT version_line STREQUAL "version: \"${VERSION}\"")
    message(FATAL_ERROR "CITATION.cff: '${version_line}', the project is at version ${VERSION}")
endif()
foreach(file LICENSE THIRD-PARTY.md)
    if(NOT EXISTS "${SOURCE_DIR}/${file}")
        message(FATAL_ERROR "${file} is missing")
    endif()
endforeach()
