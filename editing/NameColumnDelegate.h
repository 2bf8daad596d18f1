#pragma once
// In-place editing in the Change Column Names list: only an item's name (the first column)
// opens an editor, limited like the dialog's own name field, and an empty name is not taken,
// just as the dialog's apply button takes none.

#include <QStyledItemDelegate>

class NameColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    NameColumnDelegate(int maxLength, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int maxLength_;
};
