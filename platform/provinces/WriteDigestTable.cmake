# Writes a table of the SHA-256 digest of each library named after the script, in sha256sum's
# form ("<digest>  <file name>" a line), to TABLE:
#   cmake -DTABLE=<table> -P WriteDigestTable.cmake <library> ...
# The table is written beside it and renamed over the old one, so a stopped build leaves no
# half-written table.
set(first 0)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if("${CMAKE_ARGV${i}}" STREQUAL "-P")
    math(EXPR first "${i} + 2")
  endif()
endforeach()
if(first EQUAL 0 OR first GREATER last)
  message(FATAL_ERROR "WriteDigestTable.cmake: no libraries named")
endif()
set(rows "")
foreach(i RANGE ${first} ${last})
  set(library "${CMAKE_ARGV${i}}")
  get_filename_component(name "${library}" NAME)
  file(SHA256 "${library}" digest)
  string(APPEND rows "${digest}  ${name}\n")
endforeach()
file(WRITE "${TABLE}.new" "${rows}")
file(RENAME "${TABLE}.new" "${TABLE}")
