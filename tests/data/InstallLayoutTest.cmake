# Installs the build twice into a fresh prefix: one game folder holds the program beside
# its data, and a level edited there in between is kept.
file(REMOVE_RECURSE ${WORK})

function(install_build)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${output}")
  endif()
endfunction()

install_build()
file(GLOB top RELATIVE ${WORK} ${WORK}/*)
if(NOT top STREQUAL "xuhopsi")
  message(FATAL_ERROR "the prefix holds \"${top}\", not the one game folder xuhopsi")
endif()
foreach(name xuhopsi HUPS.VZS HUPSNR.TRF MONO.TRF COLOR.TRF XUHOPSI.TRF HUPSENDE.LEV hups1.lev
             hups201.lev)
  if(NOT EXISTS ${WORK}/xuhopsi/${name})
    message(FATAL_ERROR "the game folder has no ${name}")
  endif()
endforeach()

file(WRITE ${WORK}/xuhopsi/hups1.lev "edited")
install_build()
file(READ ${WORK}/xuhopsi/hups1.lev level)
if(NOT level STREQUAL "edited")
  message(FATAL_ERROR "a second install replaced the edited level")
endif()
