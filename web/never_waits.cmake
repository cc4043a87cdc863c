# Holds the patterns of the functions left out of Asyncify's instrumentation
# against the names of the linked program's functions: a pattern that names
# none (a function renamed, moved or gone) fails the build, and the program
# is removed so that the next build links and checks it again.
#   cmake -DPATTERNS=a;b* -DSYMBOLS=SITE/rosace.js.symbols -DKEPT=FILE -DPROGRAM=SITE/rosace.js -P never_waits.cmake
file(STRINGS "${SYMBOLS}" lines)
# The map is no file of the page: kept beside the build instead.
file(RENAME "${SYMBOLS}" "${KEPT}")
# INDEX:NAME, the name's blanks, commas and brackets written \20, \2c, \28, \29.
set(names "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9]+:" "" name "${line}")
  string(REPLACE "\\20" " " name "${name}")
  string(REPLACE "\\2c" "," name "${name}")
  string(REPLACE "\\28" "(" name "${name}")
  string(REPLACE "\\29" ")" name "${name}")
  string(APPEND names "${name}\n")
endforeach()
set(unmatched "")
foreach(pattern IN LISTS PATTERNS)
  # A glob of Asyncify's lists: '*' any text, '.' a blank; the rest as it stands.
  string(REPLACE "." " " regex "${pattern}")
  string(REPLACE "*" "[^\n]*" regex "${regex}")
  if(NOT names MATCHES "(^|\n)${regex}\n")
    list(APPEND unmatched "${pattern}")
  endif()
endforeach()
if(unmatched)
  file(REMOVE "${PROGRAM}")
  list(JOIN unmatched ", " unmatched)
  message(FATAL_ERROR "never_waits: no function of the page's program is named by ${unmatched}; "
    "rename the pattern in web/CMakeLists.txt's ROSACE_WEB_NEVER_WAITS with its function (or drop it)")
endif()
