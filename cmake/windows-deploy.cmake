# What a Qt program needs beside it on Windows, placed there by the build and installed with
# it: the Qt DLLs it links, the windows platform plugin and the Windows style, Qt's catalogues
# of the shipped languages, and the mingw runtime that all of them share. (Qt's windeployqt
# is not among Debian's host tools.)

# The mingw runtime DLLs, as the compiler finds them.
function(stopwatch_mingw_runtime_dlls out)
    set(dlls)
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
            OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
            message(FATAL_ERROR "The compiler does not know where ${name} is")
        endif()
        list(APPEND dlls ${dll})
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

# Qt's own catalogues of the shipped languages (the standard buttons: Yes, No, Cancel). They
# do not depend on the platform, so Debian's (qt6-translations-l10n) serve Windows as well.
function(stopwatch_qt_catalogues out)
    set(files)
    foreach(language ${STOPWATCH_LANGUAGES})
        set(qm /usr/share/qt6/translations/qtbase_${language}.qm)
        if(NOT EXISTS ${qm})
            message(FATAL_ERROR "Qt's catalogue ${qm} is missing (Debian: qt6-translations-l10n)")
        endif()
        list(APPEND files ${qm})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(stopwatch_deploy_beside target)
    stopwatch_mingw_runtime_dlls(runtime)
    stopwatch_qt_catalogues(catalogues)
    set(dir $<TARGET_FILE_DIR:${target}>)
    set(platform $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    set(style $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${target}> ${runtime}
            ${dir}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/platforms ${dir}/styles
            ${dir}/translations
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform} ${dir}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style} ${dir}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${catalogues} ${dir}/translations
        COMMAND_EXPAND_LISTS VERBATIM)
    install(FILES $<TARGET_RUNTIME_DLLS:${target}> ${runtime} DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${platform} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
    install(FILES ${style} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
    install(FILES ${catalogues} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endfunction()
