# Turns a UTF-8 text file into a C++ source that defines one string constant, or with
# -DHEADER=ON into a header that holds it as a constant expression, for a table to be read
# while compiling.
# Usage: cmake -DIN=file.txt -DOUT=file.cpp -DNAME=kSymbol [-DHEADER=ON] -P embed_text.cmake
file(READ "${IN}" content HEX)
string(LENGTH "${content}" len)
set(bytes "")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
if(HEADER)
  file(WRITE "${OUT}" "// Generated from ${IN}; edit that file instead.\n#pragma once\n#include <cstddef>\ninline constexpr char ${NAME}[] = {${bytes} '\\0'};\ninline constexpr std::size_t ${NAME}Size = sizeof(${NAME}) - 1;\n")
else()
  file(WRITE "${OUT}" "// Generated from ${IN}; edit that file instead.\n#include <cstddef>\nextern const char ${NAME}[];\nextern const std::size_t ${NAME}Size;\nconst char ${NAME}[] = {${bytes} '\\0'};\nconst std::size_t ${NAME}Size = sizeof(${NAME}) - 1;\n")
endif()
