# What a Windows executable says about itself: the version resource that Explorer's Details tab
# shows, and the application manifest that tells Windows which versions it was made for and
# how it behaves; both from the project's one version.
#
# stopwatch_windows_identity(TARGET DESCRIPTION text [ICON file.ico] [WINDOWS])
#   WINDOWS: the executable opens windows (DPI awareness, common controls version 6).
function(stopwatch_windows_identity target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "DESCRIPTION;ICON" "")
    set(file_name ${target}.exe)
    set(description ${arg_DESCRIPTION})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-identity)
    set(manifest ${dir}/${target}.manifest)
    set(icon_resource "")
    if(arg_ICON)
        set(icon_resource "IDI_ICON1 ICON \"${arg_ICON}\"")
    endif()
    set(window_settings "")
    set(common_controls "")
    if(arg_WINDOWS)
        # Qt sets per-monitor (v2) DPI awareness at start-up unless the manifest has set it;
        # declaring the same here makes it the process's from its first instruction.
        set(window_settings [[
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>]])
        set(common_controls [[
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
          processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>]])
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/identity.manifest.in ${manifest} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/identity.rc.in ${dir}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
    set_source_files_properties(${dir}/${target}.rc PROPERTIES
        OBJECT_DEPENDS "${manifest};${arg_ICON}")
    # For the test that reads the resource back.
    set_target_properties(${target} PROPERTIES STOPWATCH_DESCRIPTION "${description}")
endfunction()
