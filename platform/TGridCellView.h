#pragma once
// One grid cell as the grid holds it, for readers that go over many cells without making a
// QString of each: either bytes (a cell of the attached table, or a record number) in the
// given encoding, or the UTF-16 text of a cell written into the grid.

#include "platform/TextEncoding.h"

#include <QString>
#include <QStringView>
#include <string_view>

struct TGridCellView {
    bool IsText = false;
    std::string_view Bytes;  // when !IsText; empty for an empty cell
    TextEncoding Encoding = Utf8;
    QStringView Text;        // when IsText

    // The cell's text, as TStringGrid::Cells gives it.
    QString ToString() const { return IsText ? Text.toString() : DecodeText(Bytes, Encoding); }
};
