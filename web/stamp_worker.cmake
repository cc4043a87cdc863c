# Writes the page's service worker from its template: the list of the
# page's files, and a version made of their contents, so that every build
# that changes a file is a new version.
#   cmake -DSITE=DIR -DFILES=a,b,... -DTEMPLATE=sw.js.in -DOUT=sw.js -P stamp_worker.cmake
string(REPLACE "," ";" names "${FILES}")
set(digests "")
set(quoted "")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ROSACE_PAGE_VERSION)
list(JOIN quoted ", " ROSACE_PAGE_FILES)
configure_file(${TEMPLATE} ${OUT} @ONLY)
