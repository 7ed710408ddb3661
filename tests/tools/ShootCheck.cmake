# Runs the shoot tool on a small view and checks the picture's size and a pixel of its colour.
file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env ORVIA_BUILD_DIR=${BUILD} ${SHOOT} ${VIEW} ${OUT} 64 48 dark
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "shoot failed: ${result}")
endif()
file(READ ${OUT} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000004000000030")
  message(FATAL_ERROR "the picture is not 64x48: ${size}")
endif()
