// A layer with no sources in this world still needs one object to be a library.
