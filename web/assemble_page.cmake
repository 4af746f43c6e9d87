# One page from its parts: the style, the compiled module and the page's own
# script go inline into page.html, so the page needs no other file. The
# script's parts share one scope, in the order given.
#   cmake -DSOURCE_DIR=web -DMODULE_JS=vorlix.js -DVERSION=1.0 -DOUTPUT=page.html -P assemble_page.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/inline_page.cmake)
set(script_parts page_bridge.js page_squares.js page_notation.js page_storage.js page_timer.js page_bars.js page_paper.js page_input.js page_start.js)

file(READ ${SOURCE_DIR}/page.html page)
file(READ ${SOURCE_DIR}/page.css css)
file(READ ${MODULE_JS} module)
# The page around the compiled game turns presses, taps and keys into the
# game's calls, draws what the game paints onto canvases at the screen's
# density, keeps the letters in the browser, and keeps every square's element
# named and placed over its square for screen readers. No rule of the puzzle
# lives in it.
join_scripts(script ${SOURCE_DIR} ${script_parts})
# The compiled game's base64 goes into an element of its own, which the page
# decodes with the browser's own decoder: the module's decoder, a script
# loop, takes some 3 ms of the start.
set(wasm_prefix "wasmBinaryFile=\"data:application/octet-stream;base64,")
string(FIND "${module}" "${wasm_prefix}" wasm_at)
if(wasm_at EQUAL -1)
  message(FATAL_ERROR "${MODULE_JS} holds no inlined WebAssembly")
endif()
string(LENGTH "${wasm_prefix}" prefix_length)
math(EXPR wasm_begin "${wasm_at} + ${prefix_length}")
string(SUBSTRING "${module}" ${wasm_begin} -1 wasm_rest)
string(FIND "${wasm_rest}" "\"" wasm_length)
string(SUBSTRING "${wasm_rest}" 0 ${wasm_length} wasm)
string(SUBSTRING "${wasm_rest}" ${wasm_length} -1 module_rest)
string(SUBSTRING "${module}" 0 ${wasm_begin} module_start)
set(module "${module_start}${module_rest}")
inline_parts(page PAGE_CSS css MODULE_JS module MODULE_WASM wasm PAGE_JS script VORLIX_VERSION VERSION)
file(WRITE ${OUTPUT} "${page}")
