#pragma once
// The boxes of a run that cannot use a path it needs although nothing is damaged: Windows
// names the path, but it is too long for the ANSI functions and its short (8.3) form is too,
// or it holds characters the code page cannot spell and no short form stands in for them;
// or the temporary folder cannot hold the run's files. The launcher and the runtime say the
// same, so the user meets one text whichever noticed.

namespace setup {

inline constexpr char kSetupFolderOutOfReachText[] =
    "The setup program cannot be started from this folder: the folder's path is too long, or it holds characters "
    "that this system's character set cannot write. Copy the setup file to a folder with a short, plain name and "
    "start it from there.";

inline constexpr char kTempFolderOutOfReachText[] =
    "The setup program cannot be started: the path of the temporary folder is too long, or it holds characters "
    "that this system's character set cannot write. Set the TEMP variable to a folder with a short, plain name "
    "and start the setup again.";

// A temporary folder that is missing and cannot be created, is a file, is read-only or full.
inline constexpr char kTempFolderFailedText[] = "The setup cannot create its temporary files.";

}  // namespace setup
