# The studio from its parts: the style, the compiled maker and the page's own
# script go inline into studio.html, so the page needs no other file. The
# script's parts share one scope, in the order given. The bridge to the maker
# runs in the page and, with the module, in the worker that searches for
# answers: the worker is made from the text of their elements and its own.
# The default word list goes in as the packed text the maker's build made.
#   cmake -DSOURCE_DIR=studio -DMODULE_JS=vorlix-studio.js -DWORDS_CPP=default_words.cpp -DVERSION=1.0
#         -DOUTPUT=studio.html -P assemble_studio.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/inline_page.cmake)
set(script_parts studio_view.js studio_history.js studio_files.js studio_find.js studio_start.js)

file(READ ${SOURCE_DIR}/studio.html page)
file(READ ${SOURCE_DIR}/studio.css css)
file(READ ${SOURCE_DIR}/studio_worker.js worker)
file(READ ${SOURCE_DIR}/studio_bridge.js bridge)
file(READ ${MODULE_JS} module)
file(STRINGS ${WORDS_CPP} word_lines REGEX "^    \"[^\"]*\"$")
set(words "")
foreach(line ${word_lines})
  string(REGEX REPLACE "^    \"([^\"]*)\"$" "\\1" line "${line}")
  string(APPEND words "${line}")
endforeach()
join_scripts(script ${SOURCE_DIR} ${script_parts})
inline_parts(page WORDS words STUDIO_CSS css MODULE_JS module WORKER_JS worker BRIDGE_JS bridge
             STUDIO_JS script VORLIX_VERSION VERSION)
file(WRITE ${OUTPUT} "${page}")
