#pragma once
// What an export must respect so that its comma backup reads back (kMaxFieldLength), tested
// before an HTML or XML export is written; the comma text notes it while it is built.

#include "export/ExportCells.h"
#include "export/ExportText.h"
#include "export/ExportVerification.h"

#include <cstddef>
#include <optional>

// The encoding a comma or HTML export of the cells is written in: the preferred one when
// every cell fits it, otherwise UTF-8.
ExportEncoding ChooseExportEncoding(const ExportCells& cells, ExportEncoding preferred);

// The first cell (row by row, in grid coordinates) whose field in a comma text of the given
// encoding would be longer than the reader takes, or nothing.
std::optional<CellPosition> FirstOverlongField(const ExportCells& cells, ExportEncoding encoding);
