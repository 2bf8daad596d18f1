// Opening a comma file dropped on the window: one local .csv or .bcsv file opens as Open
// does, wherever on the window it is dropped. Other drags are left to the control below.
#include "mainwindow/unitADIF_Form1.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// The one local comma file a drag carries, or empty.
QString DraggedTableFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    const QString path = urls.front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "csv" || suffix == "bcsv" ? path : QString();
}

} // namespace

// Controls that take drops of their own (the cell editor takes text) see a comma file's
// drag here first, so that dropping on them opens the file instead of pasting its name.
void TForm1::WatchDropsOnControls()
{
    setAcceptDrops(true);
    for (QWidget* control : ClientArea->findChildren<QWidget*>()) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

bool TForm1::TakeFileDrag(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QString path = DraggedTableFile(drag->mimeData());
    if (path.isEmpty())
        return false;
    drag->acceptProposedAction();
    // Opened once the drop has finished: the questions and the load must not hold up the
    // program the file came from, which waits for the drop to end.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(this, [this, path] { OpenDroppedFile(path); }, Qt::QueuedConnection);
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (!TakeFileDrag(event))
        event->ignore();
}
