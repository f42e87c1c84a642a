# Runs the install-data script twice over a staging folder whose content changes in
# between, with one installed file edited by hand, one deleted and one left alone.
file(REMOVE_RECURSE ${WORK})
set(staging ${WORK}/staging)
set(target ${WORK}/program)
file(MAKE_DIRECTORY ${staging})

function(install_data)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSTAGING=${staging} -DTARGET=${target} -P
                          ${INSTALL_SCRIPT} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install-data failed: ${rc}")
  endif()
endfunction()

function(expect name content)
  file(READ ${target}/${name} actual)
  if(NOT actual STREQUAL content)
    message(FATAL_ERROR "${name} holds \"${actual}\", expected \"${content}\"")
  endif()
endfunction()

file(WRITE ${staging}/hups1.lev "one")
file(WRITE ${staging}/hups2.lev "two")
file(WRITE ${staging}/hups3.lev "three")
install_data()
expect(hups1.lev "one")

file(WRITE ${target}/hups1.lev "edited")
file(REMOVE ${target}/hups2.lev)
file(WRITE ${staging}/hups1.lev "one, new")
file(WRITE ${staging}/hups2.lev "two, new")
file(WRITE ${staging}/hups3.lev "three, new")
install_data()
expect(hups1.lev "edited")
expect(hups2.lev "two, new")
expect(hups3.lev "three, new")

# Still the user's after a further install.
file(WRITE ${staging}/hups1.lev "one, newer")
install_data()
expect(hups1.lev "edited")
