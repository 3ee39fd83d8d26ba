# The dynamic linker looks up each symbol of a process in the libraries in the order the
# program names them, then in theirs. Named before Qt and the C and C++ runtimes, the libraries
# only our own code calls (ICU, fontconfig, libm) stood in the way of every lookup of Qt's: the
# programs name Qt and the runtimes first, as a plain Qt program does. The libraries go in as
# one linker option, which CMake leaves where it is (targets it would move behind their users),
# and each is named there though nothing before it has called it yet (the compiler links
# with --as-needed).
function(dirirezud_link_qt_first target)
  set(first "")
  foreach(lib IN LISTS ARGN)
    string(APPEND first "$<TARGET_LINKER_FILE:${lib}>,")
  endforeach()
  target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed,${first}-lstdc++,-lgcc_s,-lc,--pop-state")
endfunction()
