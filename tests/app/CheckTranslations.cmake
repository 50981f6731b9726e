# Fails when a translation misses a text of the sources or leaves one unfinished: lupdate runs over a copy
# of each .ts file (the repository's files stay as they are) and every message must come out finished.
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DWORK_DIR=... -DTS_FILES="a.ts;b.ts" -P CheckTranslations.cmake
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} @${SOURCES_LIST} -tr-function-alias translate+=UserText,QT_TRANSLATE_NOOP+=UserTextMark
                          -locations none -no-obsolete -silent -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${err}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*(<comment>[^<]*</comment>[ \n\r\t]*)?<translation type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    string(REPLACE ";" "\n  " shown "${unfinished}")
    message(FATAL_ERROR "${name}: ${count} text(s) of the sources without a finished translation:\n  ${shown}")
  endif()
endforeach()
