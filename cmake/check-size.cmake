# Says how large a built program is and fails the build when it is above LIMIT bytes.
#   cmake -DFILE=PROGRAM -DLIMIT=BYTES -P check-size.cmake
file(SIZE "${FILE}" SIZE)
get_filename_component(NAME "${FILE}" NAME)
if(SIZE GREATER LIMIT)
  message(FATAL_ERROR "${NAME} is ${SIZE} bytes, above its limit of ${LIMIT}")
endif()
message(STATUS "${NAME}: ${SIZE} bytes (limit ${LIMIT})")
