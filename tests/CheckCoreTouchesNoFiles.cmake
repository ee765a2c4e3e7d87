# Fails when any file of the rules core reaches for the file system: every file
# is read and written through the platform's file module (src/platform/FileStore.h),
# so the core hands out text and the caller decides where it goes.
file(GLOB_RECURSE core_files "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
set(offenders "")
foreach(f IN LISTS core_files)
  file(STRINGS "${f}" lines REGEX
    "#[ \t]*include[ \t]*<(cstdio|stdio\\.h|fstream|filesystem|fcntl\\.h|unistd\\.h|dirent\\.h|sys/stat\\.h)>|fopen|[io]fstream")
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
  message(FATAL_ERROR "the core touches files:\n${text}")
endif()
message(STATUS "${count} core files, none touches a file")
