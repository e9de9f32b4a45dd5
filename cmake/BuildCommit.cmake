# Writes the commit the build is made from into OUTPUT as VARNHOLT_COMMIT, rewriting the file
# only when the text changes so nothing rebuilds for nothing. Run at every build:
#   cmake -DSOURCE_DIR=<sources> -DOUTPUT=<header> -P BuildCommit.cmake
# From git when the sources are a clone of their own; else from commit.txt, which `git archive`
# fills in (see .gitattributes); else "unknown".
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  # Sources unpacked inside some other repository are not a clone of their own.
  if(NOT failed AND EXISTS "${top}" AND EXISTS "${SOURCE_DIR}")
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
  endif()
  if(NOT failed AND "${top}" STREQUAL "${source}")
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(commit "")
    else()
      execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" diff --quiet HEAD --
        RESULT_VARIABLE modified ERROR_QUIET)
      if(modified)
        string(APPEND commit ", modified")
      endif()
    endif()
  endif()
endif()
if(commit STREQUAL "")
  file(READ "${CMAKE_CURRENT_LIST_DIR}/commit.txt" archived)
  string(STRIP "${archived}" archived)
  if(archived MATCHES "^[0-9a-f]+$")
    string(SUBSTRING "${archived}" 0 12 commit)
  else()
    set(commit "unknown")
  endif()
endif()
set(text "#define VARNHOLT_COMMIT \"${commit}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
