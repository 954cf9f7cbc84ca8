# SPDX-License-Identifier: GPL-3.0-or-later
# The releases, as CHANGELOG.md lists them ("## 1.1.0 (2026-12-14)", newest first): the one
# place their versions and dates are kept. Sets
#   SORTIE_RELEASE_DATE          the newest release's date, YYYY-MM-DD (the project's version)
#   SORTIE_RELEASE_DATE_RFC2822  the same date as Debian's changelog writes it
#   SORTIE_METAINFO_RELEASES     <release .../> lines for the AppStream metainfo
# and stops when the newest release is not the project's version, so the two cannot drift.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md headings REGEX "^## [0-9]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(SORTIE_METAINFO_RELEASES "")
set(SORTIE_RELEASE_DATE "")
foreach(heading IN LISTS headings)
  if(NOT heading MATCHES "^## ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    message(FATAL_ERROR "CHANGELOG.md: '${heading}' is no release heading '## 1.2.3 (YYYY-MM-DD)'")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(date "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
  string(APPEND SORTIE_METAINFO_RELEASES
    "    <release version=\"${version}\" date=\"${date}\"/>\n")
  if(SORTIE_RELEASE_DATE STREQUAL "")
    if(NOT version VERSION_EQUAL PROJECT_VERSION)
      message(FATAL_ERROR "CHANGELOG.md's newest release is ${version}, the project's version "
        "${PROJECT_VERSION}: release the one, or set the other")
    endif()
    set(SORTIE_RELEASE_DATE ${date})
    # The day of the week (Zeller's rule, 0 Saturday), for the RFC 2822 form.
    math(EXPR y "${CMAKE_MATCH_3}")
    math(EXPR m "${CMAKE_MATCH_4}")
    math(EXPR d "${CMAKE_MATCH_5}")
    if(m LESS 3)
      math(EXPR m "${m} + 12")
      math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
    set(days Sat Sun Mon Tue Wed Thu Fri)
    list(GET days ${weekday} day_name)
    math(EXPR month_index "${CMAKE_MATCH_4} - 1")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month_index} month_name)
    set(SORTIE_RELEASE_DATE_RFC2822
      "${day_name}, ${CMAKE_MATCH_5} ${month_name} ${CMAKE_MATCH_3} 00:00:00 +0000")
  endif()
endforeach()
if(SORTIE_RELEASE_DATE STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md names no release")
endif()
string(STRIP "${SORTIE_METAINFO_RELEASES}" SORTIE_METAINFO_RELEASES)
