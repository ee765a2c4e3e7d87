# Fails when a file of the rules core reaches past plain C++: CHECK=qt, a Qt
# header (the core stays usable by the engine and the tests without a window
# system); CHECK=files, the file system (every file is read and written through
# the platform's file module, src/platform/FileStore.h, so the core hands out
# text and the caller decides where it goes).
if(CHECK STREQUAL "qt")
  set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt)")
  set(what "includes Qt headers")
elseif(CHECK STREQUAL "files")
  set(pattern
    "#[ \t]*include[ \t]*<(cstdio|stdio\\.h|fstream|filesystem|fcntl\\.h|unistd\\.h|dirent\\.h|sys/stat\\.h)>|fopen|[io]fstream")
  set(what "touches files")
else()
  message(FATAL_ERROR "CHECK must be qt or files, not '${CHECK}'")
endif()
file(GLOB_RECURSE core_files "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
set(offenders "")
foreach(f IN LISTS core_files)
  file(STRINGS "${f}" lines REGEX "${pattern}")
  if(lines)
    list(APPEND offenders "${f}: ${lines}")
  endif()
endforeach()
list(LENGTH core_files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no core files found under ${CORE_DIR}")
endif()
if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "the core ${what}:\n${text}")
endif()
message(STATUS "${count} core files, none ${what}")
