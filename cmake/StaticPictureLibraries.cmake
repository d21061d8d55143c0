# libjpeg-turbo and libpng, linked statically into every program of the Linux build:
# their sonames differ between distributions (libjpeg.so.62 on Debian, libjpeg.so.8 on
# Ubuntu and Arch), so a launcher on a medium that named one would not start on the
# others. zlib, which every desktop has as libz.so.1, stays shared.
find_package(ZLIB REQUIRED)
set(SHARED_LIBRARY_SUFFIXES ${CMAKE_FIND_LIBRARY_SUFFIXES})
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
set(CMAKE_FIND_LIBRARY_SUFFIXES ${SHARED_LIBRARY_SUFFIXES})
foreach(LIBRARY ${JPEG_LIBRARIES} ${PNG_LIBRARY})
  if(NOT LIBRARY MATCHES "\\.a$")
    message(FATAL_ERROR "${LIBRARY} is not a static library: install the -dev package's "
                        "archive, or remove the cached JPEG_LIBRARY and PNG_LIBRARY entries")
  endif()
endforeach()
