# A page template as a C++ string, so vorlix-make carries it inside.
#   cmake -DINPUT=vorlix-page.html -DOUTPUT=page_template.cpp [-DFUNCTION=PageTemplate] -P embed_page.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT FUNCTION)
  set(FUNCTION PageTemplate)
endif()
set(delimiter "vorlixpage")
if(INPUT)
  file(READ ${INPUT} page)
  string(FIND "${page}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the string literal's closing delimiter")
  endif()
else()
  set(page "")
endif()
file(WRITE ${OUTPUT}.new
  "// Made by maker/embed_page.cmake from a page template of the browser build.\n"
  "#include \"maker/record/web_page.h\"\n\n"
  "const std::string &maker::${FUNCTION}() {\n"
  "  static const std::string page = R\"${delimiter}(${page})${delimiter}\";\n"
  "  return page;\n"
  "}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
