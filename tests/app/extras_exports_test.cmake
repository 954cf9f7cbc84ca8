# SPDX-License-Identifier: GPL-3.0-or-later
# The extras module exports nothing but the Qt plugin's entry points: the program reaches
# everything else through the plugin's interface.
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
  if(NOT symbol MATCHES "^(__bss_start|_edata|_end)$") # the linker's own markers
    list(APPEND exported ${symbol})
  endif()
endforeach()
list(SORT exported)
set(expected qt_plugin_instance qt_plugin_query_metadata_v2)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exported: ${exported}\nexpected only: ${expected}")
endif()
message(STATUS "exported: ${exported}")
