/*
 * Limits the list's in-place editing to the name column. The number column gets no editor, and the
 * name editor takes at most the length given. An edit left empty keeps the old name, because the
 * model is then not written.
 */
#include "editing/NameColumnDelegate.h"

#include <QLineEdit>

NameColumnDelegate::NameColumnDelegate(int maxLength, QObject* parent)
    : QStyledItemDelegate(parent)
    , maxLength_(maxLength)
{
}

QWidget* NameColumnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // Giving no editor keeps the column numbers fixed.
    if (index.column() != 0)
        return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(maxLength_);
    return editor;
}

void NameColumnDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // An empty name returns before the model is written, so the item keeps its old name.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->text().isEmpty())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}
