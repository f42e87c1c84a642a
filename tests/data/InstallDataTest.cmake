# Runs the data install script several times over a staging folder whose content changes in
# between, with installed files edited by hand, one deleted and one left alone.
file(REMOVE_RECURSE ${WORK})
set(staging ${WORK}/staging)
set(target ${WORK}/program)
file(MAKE_DIRECTORY ${staging})

# Sets `said` to what the install printed.
function(install_data)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSTAGING=${staging} -DTARGET=${target} -P
                          ${INSTALL_SCRIPT} RESULT_VARIABLE rc OUTPUT_VARIABLE output)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the data install failed: ${rc}")
  endif()
  set(said "${output}" PARENT_SCOPE)
endfunction()

function(expect_said text)
  if(NOT said STREQUAL text)
    message(FATAL_ERROR "the install said \"${said}\", expected \"${text}\"")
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
set(note "-- Keeping hups1.lev: changed since it was installed\n")
expect_said("${note}")

# Still the user's after a further install, which names the newer version it holds back.
file(WRITE ${staging}/hups1.lev "one, newer")
install_data()
expect(hups1.lev "edited")
expect_said("${note}")

# A rerun, and a file changed while its shipped version stays, keep quiet.
file(WRITE ${target}/hups3.lev "three, edited")
install_data()
expect(hups1.lev "edited")
expect(hups3.lev "three, edited")
expect_said("")
