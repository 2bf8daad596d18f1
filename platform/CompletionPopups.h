#pragma once
// A line edit's completion list is a window of its own. Closing the dialog that holds the
// edit does not close it: left open, it stays over the next window and swallows a click, and
// a folder that finishes loading after the dialog closed can still bring it up.

class QWidget;

// Hides the completion lists of the completers inside the window and detaches them from their
// edits; an edit takes its completer back when it next gets the focus.
void CloseCompletionPopups(QWidget& window);
