# One page from its parts: the style, the compiled module and the page's own
# script go inline into page.html, so the page needs no other file.
#   cmake -DSOURCE_DIR=web -DMODULE_JS=vorlix.js -DVERSION=1.0 -DOUTPUT=page.html -P assemble_page.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${SOURCE_DIR}/page.html page)
file(READ ${SOURCE_DIR}/page.css css)
file(READ ${SOURCE_DIR}/page.js script)
file(READ ${MODULE_JS} module)
foreach(part css script module)
  # Text inside a script or style element ends at the first closing tag.
  string(FIND "${${part}}" "</" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${part} holds \"</\", which would end its element early")
  endif()
endforeach()
string(REPLACE "@PAGE_CSS@" "${css}" page "${page}")
string(REPLACE "@MODULE_JS@" "${module}" page "${page}")
string(REPLACE "@PAGE_JS@" "${script}" page "${page}")
string(REPLACE "@VORLIX_VERSION@" "${VERSION}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
