# Installs a program into the binary folder. A stripped install (the Debian package's) also
# drops the compiler's version notes, sections that Debian's package checker counts as
# unneeded and that plain strip keeps.
function(stopwatch_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
        set(file "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
        install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        --remove-section=.note \"${file}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
    endif()
endfunction()
