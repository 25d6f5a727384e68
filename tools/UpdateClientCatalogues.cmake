# Merges FOLDER/stopwatch-send.pot into every catalogue in FOLDER, and starts one for each
# language of LANGUAGES that has none. Run by the target update_client_catalogues.
file(GLOB catalogues ${FOLDER}/*.po)
foreach(language ${LANGUAGES})
    if(NOT EXISTS ${FOLDER}/${language}.po)
        execute_process(COMMAND ${MSGINIT} --no-translator --locale=${language}.UTF-8
            --input=${FOLDER}/stopwatch-send.pot --output-file=${FOLDER}/${language}.po
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
foreach(catalogue ${catalogues})
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file
        ${catalogue} ${FOLDER}/stopwatch-send.pot
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
