# Writes OUTPUT, a C++ source defining the array NAME in namespace server
# with the text of INPUT. Run as: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P EmbedText.cmake
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "namespace server {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"embedded(${text})embedded\";\n}  // namespace server\n")
