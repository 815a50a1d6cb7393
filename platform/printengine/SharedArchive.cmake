# Makes the shared class archive of the classes a print loads (SharedClasses.txt) beside the
# engine's jar, with the JDK whose machine the program loads. A JDK that cannot make one leaves
# none, and the print engine starts without it.
# Arguments: JAVA, CLASSES, JAR, ARCHIVE, STAMP.
file(REMOVE ${ARCHIVE})
execute_process(
  COMMAND ${JAVA} -Xshare:dump -XX:+UseSerialGC -XX:SharedClassListFile=${CLASSES}
          -XX:SharedArchiveFile=${ARCHIVE} -Djava.class.path=${JAR}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(STATUS "The print engine has no shared class archive: ${JAVA} made none")
  file(REMOVE ${ARCHIVE})
endif()
file(TOUCH ${STAMP})
