# Gives the programs the build runs (for manual pages and screenshots) a home
# of their own under DIR and no screen, so that nothing they might write
# reaches the real home or the user's machine folder.
function(kavlor_scratch_home dir)
  file(MAKE_DIRECTORY "${dir}/home" "${dir}/runtime")
  file(CHMOD "${dir}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{HOME} "${dir}/home")
  foreach(xdg DATA CONFIG CACHE STATE)
    set(ENV{XDG_${xdg}_HOME} "${dir}/home/${xdg}")
  endforeach()
  set(ENV{XDG_RUNTIME_DIR} "${dir}/runtime")
  set(ENV{KAVLOR_MACHINE} "${dir}/machine")
endfunction()
