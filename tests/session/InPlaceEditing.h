#pragma once
// Renaming an item of the Change Column Names list with the list's own in-place editor, as
// the keyboard does it: F2 on the selected item, the name typed, Enter.

#include "DialogAnswers.h"
#include "editing/UnitChangeColumnNames.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The in-place editor open in the list, or null. A closed one is hidden until it is deleted.
inline QLineEdit* InPlaceEditor(const TOKRightDlg2& dialog)
{
    for (QLineEdit* editor : dialog.ListView1->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

inline void RenameInPlace(TOKRightDlg2& dialog, int item, const QString& name)
{
    dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(item));
    dialog.ListView1->setFocus();
    TypeKey(dialog.ListView1, Qt::Key_F2);
    QLineEdit* editor = InPlaceEditor(dialog);
    ASSERT_NE(editor, nullptr) << "F2 opened no editor";
    editor->setText(name);
    TypeKey(editor, Qt::Key_Return);
    // The editor hands its text over through a queued call, as soon as the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
