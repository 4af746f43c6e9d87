# Putting a self-contained page together from its parts, for the scripts
# that assemble the player's page and the studio.

# The page's own script: its parts in the order given, sharing one scope.
function(join_scripts out dir)
  set(script "'use strict';\n(() => {\n")
  foreach(part ${ARGN})
    file(READ ${dir}/${part} text)
    string(APPEND script "// ${part}\n${text}\n")
  endforeach()
  string(APPEND script "})();")
  set(${out} "${script}" PARENT_SCOPE)
endfunction()

# Puts each named variable's text in place of its @PLACEHOLDER@:
#   inline_parts(page PAGE_CSS css MODULE_JS module ...)
# Texts go by name, as a list would cut them at every semicolon.
function(inline_parts page_var)
  set(page "${${page_var}}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs placeholder name)
    # Text inside a script or style element ends at the first closing tag.
    string(FIND "${${name}}" "</" closing)
    if(NOT closing EQUAL -1)
      message(FATAL_ERROR "${name} holds \"</\", which would end its element early")
    endif()
    string(REPLACE "@${placeholder}@" "${${name}}" page "${page}")
  endwhile()
  set(${page_var} "${page}" PARENT_SCOPE)
endfunction()
