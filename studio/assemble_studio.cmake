# The studio from its parts: the style, the compiled maker and the page's own
# script go inline into studio.html, so the page needs no other file. The
# script's parts share one scope, in the order given. The bridge to the maker
# runs in the page and, with the module's script, in the worker that searches
# for answers: the worker is made from the text of their elements and its own.
# The compiled code (the .wasm beside the module's script), the default word
# list and the dictionary of clue ideas (the packed texts the maker's build
# made) are most of the page's bytes, so they go in gzip-packed (by NODE,
# running pack_gzip.mjs).
#   cmake -DSOURCE_DIR=studio -DMODULE_JS=vorlix-studio.js -DWORDS_CPP=default_words.cpp -DVERSION=1.0
#         -DLEXICON_FILE=lexicon.txt -DNODE=/usr/bin/node -DOUTPUT=studio.html -P assemble_studio.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/inline_page.cmake)
set(script_parts studio_view.js studio_history.js studio_files.js studio_find.js studio_ideas.js studio_start.js)

# The file's bytes as the page carries them: gzip, then base64.
function(read_packed out file)
  execute_process(COMMAND ${NODE} ${SOURCE_DIR}/pack_gzip.mjs ${file} ${OUTPUT}.packed
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${file} could not be packed: ${failed}")
  endif()
  file(READ ${OUTPUT}.packed packed)
  file(REMOVE ${OUTPUT}.packed)
  set(${out} "${packed}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/studio.html page)
file(READ ${SOURCE_DIR}/studio.css css)
file(READ ${SOURCE_DIR}/studio_worker.js worker)
file(READ ${SOURCE_DIR}/studio_bridge.js bridge)
file(READ ${MODULE_JS} module)
string(REGEX REPLACE "\\.js$" ".wasm" wasm_file "${MODULE_JS}")
read_packed(wasm ${wasm_file})
file(STRINGS ${WORDS_CPP} word_lines REGEX "^    \"[^\"]*\"$")
set(words "")
foreach(line ${word_lines})
  string(REGEX REPLACE "^    \"([^\"]*)\"$" "\\1" line "${line}")
  string(APPEND words "${line}")
endforeach()
file(WRITE ${OUTPUT}.words "${words}")
read_packed(words ${OUTPUT}.words)
file(REMOVE ${OUTPUT}.words)
# The dictionary of clue ideas, when the build has one.
set(lexicon "")
if(LEXICON_FILE)
  read_packed(lexicon ${LEXICON_FILE})
endif()
join_scripts(script ${SOURCE_DIR} ${script_parts})
inline_parts(page WORDS words LEXICON lexicon WASM wasm STUDIO_CSS css MODULE_JS module WORKER_JS worker
             BRIDGE_JS bridge STUDIO_JS script VORLIX_VERSION VERSION)
file(WRITE ${OUTPUT} "${page}")
