# SPDX-License-Identifier: GPL-3.0-or-later
# The extras module exports nothing but the Qt plugin's entry points: the program reaches
# everything else through the plugin's interface. Weak copies of Qt's own inline functions and
# type information (a build without inlining emits them; Qt's classes keep them visible, and the
# dynamic linker folds them with Qt's) are Qt's, not the module's, and are passed over.
# Usage: cmake -DNM=nm -DMODULE=libsortie-maker-extras.so -P extras_exports_test.cmake
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${MODULE}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line IN LISTS lines)
  string(REGEX REPLACE " .*" "" symbol "${line}")
  string(REGEX REPLACE "^[^ ]+ ([^ ]+).*" "\\1" type "${line}")
  if(symbol MATCHES "^(__bss_start|_edata|_end)$") # the linker's own markers
    continue()
  endif()
  if(type MATCHES "^[WV]$" AND symbol MATCHES "^_Z(TI|TS|TV|N|K)*[0-9]+Q") # a Qt class's
    continue()
  endif()
  list(APPEND exported ${symbol})
endforeach()
list(SORT exported)
set(expected qt_plugin_instance qt_plugin_query_metadata_v2)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exported: ${exported}\nexpected only: ${expected}")
endif()
message(STATUS "exported: ${exported}")
