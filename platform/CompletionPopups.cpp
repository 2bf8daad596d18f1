#include "platform/CompletionPopups.h"

#include <QCompleter>
#include <QWidget>

void CloseCompletionPopups(QWidget& window)
{
    for (QCompleter* completer : window.findChildren<QCompleter*>())
        completer->setWidget(nullptr);  // hides the list, and stops a late completion
}
