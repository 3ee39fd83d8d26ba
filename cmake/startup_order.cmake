# The code a start-up runs is spread over the whole text of a program, and the kernel maps each
# touched 64 KiB block whole: at the first paint nearly all the text is resident. Each function in
# a section of its own, and those start-up runs placed together by the linker (gold, from
# binutils: GNU ld cannot order by a list), only their few blocks are. The lists name sections; a stale
# entry is ignored and a missing list leaves the default order, so they only ever cost speed.
# bench/startup_order.sh writes them from a run. Sanitizer builds keep the default linker.
option(DIRIREZUD_STARTUP_ORDER "Place the functions start-up runs together (gold)" ON)
include(CheckLinkerFlag)
set(dirirezud_startup_order OFF)
if(DIRIREZUD_STARTUP_ORDER AND NOT DIRIREZUD_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  check_linker_flag(CXX "-fuse-ld=gold" DIRIREZUD_HAVE_GOLD)
  if(DIRIREZUD_HAVE_GOLD)
    set(dirirezud_startup_order ON)
    add_compile_options(-ffunction-sections)
  endif()
endif()

function(dirirezud_startup_order target list)
  set(file "${PROJECT_SOURCE_DIR}/${list}")
  # Configured again when a list changes or goes, so that a link never waits for a missing one.
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  if(dirirezud_startup_order AND EXISTS "${file}")
    # --rosegment: read-only data stays out of the executable segment, as GNU ld keeps it.
    target_link_options(${target} PRIVATE -fuse-ld=gold "LINKER:--rosegment"
      "LINKER:--section-ordering-file,${file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${file}")
  endif()
endfunction()
