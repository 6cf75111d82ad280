# What `cmake --install` puts in a prefix: bin/milepost, without its debug sections, and the assets
# in share/milepost, where the program looks for them beside itself. The debug data stays behind in
# the build folder as milepost.debug, which the installed program names in its debug link, so that
# a debugger or addr2line can read a crash report of that very build.

install(TARGETS milepost)
install(DIRECTORY assets/ DESTINATION share/milepost)

if(CMAKE_OBJCOPY)
    install(CODE "
        set(program [[$<TARGET_FILE:milepost>]])
        set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:milepost>\")
        execute_process(COMMAND [[${CMAKE_OBJCOPY}]] --only-keep-debug \${program} \${program}.debug
            COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND [[${CMAKE_OBJCOPY}]] --strip-all
            --add-gnu-debuglink=\${program}.debug \${installed} COMMAND_ERROR_IS_FATAL ANY)
    ")
endif()
