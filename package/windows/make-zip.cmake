# Makes the zip that Windows authors unzip anywhere: one folder with menutool.exe, the
# launchers beside it and README.txt with Windows line ends.
#   cmake -DOUT=ZIP -DFOLDER=NAME -DREADME=FILE -DFILES="A|B|..." -P make-zip.cmake
# FILES, separated by "|", are taken under their own names; one that is not there
# stops it.
foreach(variable OUT FOLDER README FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make-zip: ${variable} is not set")
  endif()
endforeach()

get_filename_component(work "${OUT}.staging" ABSOLUTE)
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/${FOLDER}")
string(REPLACE "|" ";" FILES "${FILES}")
foreach(file ${FILES})
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "make-zip: ${file} is missing")
  endif()
  file(COPY "${file}" DESTINATION "${work}/${FOLDER}")
endforeach()

file(READ "${README}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${work}/${FOLDER}/README.txt" "${text}")

file(REMOVE "${OUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUT}" --format=zip "${FOLDER}"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${work}")
if(failed)
  message(FATAL_ERROR "make-zip: cannot write ${OUT}")
endif()
