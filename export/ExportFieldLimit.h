#pragma once
// What a comma export must respect so that the file reads back: the reader takes at most
// 65352 characters between a field's quotes, each doubled quote counting as two, and counts
// the bytes of the file's own encoding.

#include "export/ExportCells.h"
#include "export/ExportText.h"
#include "export/ExportVerification.h"

#include <cstddef>
#include <optional>

inline constexpr std::size_t kMaxFieldLength = 65352;

// The encoding a comma or HTML export of the cells is written in: the preferred one when
// every cell fits it, otherwise UTF-8.
ExportEncoding ChooseExportEncoding(const ExportCells& cells, ExportEncoding preferred);

// The first cell (row by row, in grid coordinates) whose field in a comma text of the given
// encoding would be longer than the reader takes, or nothing.
std::optional<CellPosition> FirstOverlongField(const ExportCells& cells, ExportEncoding encoding);
