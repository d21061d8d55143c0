# Fails the build when a launcher meant for media needs more of the system than every
# current Linux desktop has under the same name: a library outside the list
# (portable-libraries.txt), or a glibc or libstdc++ newer than the oldest that README
# promises.
#   cmake -DFILE=PROGRAM -DREADELF=readelf -P check-portable.cmake
#
# glibc 2.34 is where __libc_start_main, dlopen and the thread functions took their
# current versions (Ubuntu 22.04, Debian 12, RHEL 9); libstdc++ 3.4.29 and its ABI
# 1.3.13 are GCC 11's (Ubuntu 22.04, RHEL 9).
cmake_policy(SET CMP0057 NEW)
set(OLDEST_GLIBC 2.34)
set(OLDEST_GLIBCXX 3.4.29)
set(OLDEST_CXXABI 1.3.13)
# The libraries, one a line, with comments.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/portable-libraries.txt ALLOWED_LIBRARIES REGEX "^[^#]")

get_filename_component(NAME "${FILE}" NAME)
execute_process(COMMAND ${READELF} --wide --dynamic --version-info "${FILE}"
                OUTPUT_VARIABLE DESCRIPTION RESULT_VARIABLE FAILED)
if(FAILED)
  message(FATAL_ERROR "${NAME}: ${READELF} cannot read it")
endif()

string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" NEEDED_LINES "${DESCRIPTION}")
set(NEEDED "")
foreach(LINE IN LISTS NEEDED_LINES)
  string(REGEX REPLACE ".*\\[([^]]+)\\].*" "\\1" LIBRARY "${LINE}")
  list(APPEND NEEDED ${LIBRARY})
  if(NOT LIBRARY IN_LIST ALLOWED_LIBRARIES)
    message(FATAL_ERROR "${NAME} needs ${LIBRARY}, which not every Linux desktop has under that name")
  endif()
endforeach()

# The newest version of each versioned interface it asks for.
foreach(INTERFACE GLIBC GLIBCXX CXXABI)
  string(REGEX MATCHALL "Name: ${INTERFACE}_[0-9.]+" VERSIONS "${DESCRIPTION}")
  foreach(VERSION IN LISTS VERSIONS)
    string(REGEX REPLACE ".*_" "" VERSION "${VERSION}")
    if(VERSION VERSION_GREATER OLDEST_${INTERFACE})
      message(FATAL_ERROR "${NAME} needs ${INTERFACE} ${VERSION}, newer than the ${OLDEST_${INTERFACE}} "
                          "that README promises")
    endif()
  endforeach()
endforeach()
list(JOIN NEEDED " " NEEDED)
message(STATUS "${NAME}: needs ${NEEDED}; glibc ${OLDEST_GLIBC} at most")
