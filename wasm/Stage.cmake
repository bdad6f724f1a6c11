# cmake -DTO=FOLDER -DFILES="A;B" -P Stage.cmake copies the files into the
# folder, readable by all and writable by the owner alone, whatever umask
# and linker they were made with, so that what is packed from there has the
# same bytes on every machine.
file(MAKE_DIRECTORY ${TO})
file(COPY ${FILES} DESTINATION ${TO} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
