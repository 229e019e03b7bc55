// Gives a folder with no sources yet something to build.
