# The web page: the program linked to rosace.js and rosace.wasm, with the
# page's own files beside them, in one static folder (ROSACE_WEB_SITE).
set(ROSACE_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the web page")
set(ROSACE_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
set(ROSACE_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/src/graphics/platform/web_backend.js)

add_executable(rosace web_main.cpp)
target_link_libraries(rosace PRIVATE rosace_app rosace_platform_web)
set_target_properties(rosace PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${ROSACE_WEB_SITE}
  LINK_DEPENDS ${ROSACE_WEB_LIBRARY})
# Asyncify lets the program's blocking loops give the browser its turn at
# the front end's two waits.
target_link_options(rosace PRIVATE
  "--js-library=${ROSACE_WEB_LIBRARY}"
  -lidbfs.js
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['rosace_web_yield','rosace_web_wait']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency']")

# The page's own files, and the program's icon: the small one for the tab,
# the large one for a phone's home screen.
set(ROSACE_WEB_FILES index.html page.js page.css)
set(ROSACE_WEB_OUTPUTS)
foreach(f ${ROSACE_WEB_FILES})
  add_custom_command(OUTPUT ${ROSACE_WEB_SITE}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${ROSACE_WEB_DIR}/${f} ${ROSACE_WEB_SITE}/${f}
    DEPENDS ${ROSACE_WEB_DIR}/${f})
  list(APPEND ROSACE_WEB_OUTPUTS ${ROSACE_WEB_SITE}/${f})
endforeach()
foreach(size 32 256)
  set(icon ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/rosace.png)
  add_custom_command(OUTPUT ${ROSACE_WEB_SITE}/rosace-${size}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${ROSACE_WEB_SITE}/rosace-${size}.png
    DEPENDS ${icon})
  list(APPEND ROSACE_WEB_OUTPUTS ${ROSACE_WEB_SITE}/rosace-${size}.png)
endforeach()
add_custom_target(rosace_web_page ALL DEPENDS ${ROSACE_WEB_OUTPUTS})
