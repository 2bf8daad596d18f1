#pragma once
// Where the open and save dialogs start.

#include <QString>

// The current directory; when it cannot be read (on Linux a folder in use can be deleted),
// its nearest existing ancestor, else the home folder.
QString DialogStartFolder();
