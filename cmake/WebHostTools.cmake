# The browser build's build-time tools (the picture, font and tune compilers)
# run on this machine, not in the page: they are built natively in
# host-tools/ beside the browser build, and stand in for the tools of the
# same names.
set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
if(NOT EXISTS ${host_tools_dir}/build.ninja)
  message(STATUS "Configuring the native build-time tools in ${host_tools_dir}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=EMMAKEN_JUST_CONFIGURE
            ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${host_tools_dir} -G Ninja
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEXTRALLY_TOOLS_ONLY=ON
    RESULT_VARIABLE host_tools_result
    OUTPUT_QUIET)
  if(NOT host_tools_result EQUAL 0)
    message(FATAL_ERROR "Cannot configure the native build-time tools in ${host_tools_dir}")
  endif()
endif()

set(host_tool_paths
  picc ${host_tools_dir}/tools/picc/picc
  fontc ${host_tools_dir}/tools/fontc/fontc
  tune_compiler ${host_tools_dir}/assets/music/tune_compiler)
set(host_tool_files)
while(host_tool_paths)
  list(POP_FRONT host_tool_paths tool path)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${path})
  list(APPEND host_tool_files ${path})
endwhile()
add_custom_target(textrally_host_tools
  COMMAND ${CMAKE_COMMAND} --build ${host_tools_dir} --target picc fontc tune_compiler
  BYPRODUCTS ${host_tool_files}
  COMMENT "Building the native build-time tools"
  VERBATIM)
