# Writes the page's service worker from its template: the page's files, each
# with the SHA-256 of its bytes, which the worker checks every file it keeps
# against; and a version made of them and of the template, so that every
# build that changes a file or the worker is a new version.
#   cmake -DSITE=DIR -DFILES=a,b,... -DTEMPLATE=sw.js.in -DOUT=sw.js -P stamp_worker.cmake
string(REPLACE "," ";" names "${FILES}")
file(SHA256 ${TEMPLATE} digests)
string(APPEND digests "\n")
set(entries "")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND entries "\n  '${name}': '${digest}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ROSACE_PAGE_VERSION)
list(JOIN entries "," ROSACE_PAGE_FILES)
string(APPEND ROSACE_PAGE_FILES "\n")
configure_file(${TEMPLATE} ${OUT} @ONLY)
