# `cmake --install build --prefix DIR` lays out a game that runs from DIR: the programs in bin/, and beside them in
# share/mirrow/ what they load. Build first, so that the assets are baked and the levels photographed.
include(GNUInstallDirs)

install(TARGETS mirrow wendrel mirrow-rooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/mirrow/assets
        PATTERN recipes EXCLUDE)
install(DIRECTORY "${MIRROW_SHARE}/baked" "${MIRROW_SHARE}/photos" DESTINATION ${CMAKE_INSTALL_DATADIR}/mirrow)

foreach(game mirrow wendrel)
    install(FILES "${MIRROW_SHARE}/baked/ui/app/${game}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/192x192/apps)
    # The desktop entry names the program where it was installed, so that it starts from any prefix.
    install(CODE "
        set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${game}.desktop\")
        configure_file(\"${CMAKE_SOURCE_DIR}/cmake/install/${game}.desktop.in\" \"\${entry}\" @ONLY)
        message(STATUS \"Installing: \${entry}\")")
endforeach()

# The licences of what the game carries of others' work: the fonts, the instruments that its music and sounds are
# played on, and the libraries compiled into its programs. The shared libraries bring their own.
install(FILES "${CMAKE_SOURCE_DIR}/cmake/install/licences.md" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirrow)
foreach(package fonts-comfortaa fonts-noto-cjk fonts-noto-core fluid-soundfont-gm libglm-dev nlohmann-json3-dev
                libcli11-dev)
    install(FILES "/usr/share/doc/${package}/copyright" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirrow/licences
            RENAME ${package})
endforeach()
