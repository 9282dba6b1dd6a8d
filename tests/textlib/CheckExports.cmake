# cmake -DLIBRARY=libnvpdf.so -DNM=nm -P CheckExports.cmake
# Fails unless the library's defined dynamic symbols are exactly getText, getTextReport, probePdf and probePdfReport.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(SORT names)
if(NOT names STREQUAL "getText;getTextReport;probePdf;probePdfReport")
  message(FATAL_ERROR "libnvpdf.so exports: ${names} (expected getText, getTextReport, probePdf and probePdfReport only)")
endif()
message(STATUS "libnvpdf.so exports getText, getTextReport, probePdf and probePdfReport only")
