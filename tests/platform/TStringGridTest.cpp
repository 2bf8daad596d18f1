/*
 * Exercises TStringGrid, a Qt item view whose cells are addressed as (column, row). In the
 * fixture's layout its model leaves out fixed row 0 and column 0, so cell (c, r) is model index
 * (r-1, c-1) and the fixed cells feed the headers. EventLog turns the grid's signals into text
 * lines so that their order can be compared. The first tests drive counts, the current cell,
 * editing, keys, sizes, snapshots and drawing one at a time. The last two suites run each script
 * on two grids, one using SetRecordNumbers or FillCells and one writing cell by cell, and require
 * identical cells, editor text and events.
 */
#include "platform/TStringGrid.h"
#include "VectorSnapshot.h"

#include <QApplication>
#include <QHeaderView>
#include <set>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records the grid's events as text lines, in order.
struct EventLog {
    // Every connection uses context as its receiver, so the lambdas, which capture this, stop
    // being called once the log is destroyed.
    explicit EventLog(TStringGrid& grid)
    {
        QObject::connect(&grid, &TStringGrid::currentCellSet, &context, [this](int c, int r) { Add("set", c, r); });
        QObject::connect(&grid, &TStringGrid::editTextRequested, &context,
                         [this](int c, int r, QString& v) { Add("load", c, r, v); });
        QObject::connect(&grid, &TStringGrid::editTextChanged, &context,
                         [this](int c, int r, const QString& v) { Add("changed", c, r, v); });
        QObject::connect(&grid, &TStringGrid::keyDown, &context,
                         [this](int& key, Qt::KeyboardModifiers) { lines.push_back("key " + std::to_string(key)); });
    }
    void Add(const char* what, int col, int row, const QString& text = QString())
    {
        std::string line = std::string(what) + " " + std::to_string(col) + "," + std::to_string(row);
        // Only currentCellSet lines carry no text, as in "set 2,3" next to "load 2,3 new".
        if (std::string(what) != "set")
            line += " " + text.toStdString();
        lines.push_back(line);
    }
    QObject context;  // ends the connections with the log
    std::vector<std::string> lines;
};

// sendEvent delivers at once, so the grid has already reacted when Press returns.
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(600, 400);
        grid.SetColCount(4);
        grid.SetRowCount(6);
    }
    TStringGrid grid;
};

} // namespace

TEST_F(StringGridTest, CountsGrowWithEmptyCellsAndShrinkDroppingTheRest)
{
    grid.SetCells(3, 5, "far");
    grid.SetCells(1, 1, "near");
    // Shrinking to 2 columns and 3 rows drops (3,5), and growing back must give an empty cell
    // there instead of restoring it.
    grid.SetRowCount(3);
    grid.SetColCount(2);
    EXPECT_EQ(grid.Cells(1, 1), "near");
    EXPECT_EQ(grid.Cells(3, 5), "");
    grid.SetRowCount(6);
    grid.SetColCount(4);
    EXPECT_EQ(grid.Cells(3, 5), "") << "a dropped cell must not come back";
    grid.SetCells(9, 9, "outside");
    EXPECT_EQ(grid.Cells(9, 9), "");
    // The model counts one less in each direction because row 0 and column 0 are headers, not
    // items.
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(grid.model()->columnCount(), 3);
}

TEST_F(StringGridTest, UnchangedCountRaisesNothing)
{
    grid.SetCurrentCell(2, 2);
    EventLog log(grid);
    // Counts equal to the current ones raise no signal, even while a current cell is set.
    grid.SetRowCount(6);
    grid.SetColCount(4);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StringGridTest, FixedRowAndColumnAreNeverCurrentNorEdited)
{
    grid.SetCells(0, 0, "RECORD #");
    grid.SetCells(2, 0, "label");
    // With no move made, the current cell is (1,1), the first cell past the fixed row and column.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    // Asking for column 0 or row 0 as the current cell is refused, and (1,1) stays current.
    grid.SetCurrentCell(0, 3);
    grid.SetCurrentCell(2, 0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    // Horizontal header section 1 shows cell (2,0), because sections are shifted by one just like
    // items.
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "label");
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    grid.SetCurrentCell(1, 1);
    // Up and Left at the first data cell stay put instead of entering the fixed row or column.
    Press(grid.Editor(), Qt::Key_Up);
    Press(grid.Editor(), Qt::Key_Left);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(StringGridTest, MovingRaisesLeaveThenSetThenLoad)
{
    grid.SetCells(1, 1, "old");
    grid.SetCells(2, 3, "new");
    grid.SetCurrentCell(1, 1);
    // The caret goes to the end, so typing d gives oldd.
    grid.Editor()->end(false);
    Press(grid.Editor(), Qt::Key_D, Qt::NoModifier, "d");
    // The log is created after the typing, so it sees only what leaving the edited cell raises.
    EventLog log(grid);
    grid.SetCurrentCell(2, 3);
    // Leaving an edited cell reports its text, then the new cell is set, then the new cell's start
    // text is requested.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"changed 1,1 oldd", "set 2,3", "load 2,3 new"}));
    EXPECT_EQ(grid.Editor()->text(), "new");
    // Model index (2,1) is cell (2,3).
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(2, 1)));
    log.lines.clear();
    grid.SetCurrentCell(2, 3);
    EXPECT_TRUE(log.lines.empty()) << "setting the current cell again changes nothing";
    // The reload shows oldd, the text typed earlier, which the cell now holds.
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"set 1,1", "load 1,1 oldd"}))
        << "a cell the editor left unedited is not reported again";
}

TEST_F(StringGridTest, TypingRaisesKeyDownThenChangedWithTheCellAlreadyHoldingTheText)
{
    grid.SetCells(1, 1, "ab");
    grid.SetCurrentCell(2, 2);
    // Moving away and back loads ab into the editor, and caret position 2 puts the c after it.
    grid.SetCurrentCell(1, 1);
    grid.Editor()->setCursorPosition(2);
    QString cellInHandler;
    // Reads the cell inside the change handler to see whether it already holds the new text.
    QObject::connect(&grid, &TStringGrid::editTextChanged,
                     [&](int c, int r, const QString&) { cellInHandler = grid.Cells(c, r); });
    EventLog log(grid);
    Press(grid.Editor(), Qt::Key_C, Qt::NoModifier, "c");
    // keyDown comes before the edit, and the change carries the whole new text.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key 67", "changed 1,1 abc"}));
    EXPECT_EQ(cellInHandler, "abc");
    EXPECT_EQ(grid.Cells(1, 1), "abc");
}

TEST_F(StringGridTest, RewritingTheCurrentCellReloadsTheEditorWithoutAnotherChange)
{
    grid.SetCells(1, 1, "line\nbreak");  // a start text that a rule would refuse again
    grid.SetCurrentCell(2, 2);
    int changes = 0;
    QString startText;
    // Captures the start text that each load hands to the editor.
    QObject::connect(&grid, &TStringGrid::editTextRequested, [&](int, int, QString& v) { startText = v; });
    grid.SetCurrentCell(1, 1);
    // This handler is connected before the log, so it runs first. Its SetCells reloads the editor,
    // which puts the log's load line before its changed line. changes stays at 1 because the
    // rewrite raises no further change.
    QObject::connect(&grid, &TStringGrid::editTextChanged, [&](int c, int r, const QString&) {
        ++changes;
        grid.SetCells(c, r, startText);
    });
    EventLog log(grid);
    Press(grid.Editor(), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key 88", "load 1,1 line\nbreak", "changed 1,1 x"}));
    EXPECT_EQ(grid.Editor()->text(), "line\nbreak");
}

TEST_F(StringGridTest, SwallowedKeyDoesNotReachTheEditor)
{
    grid.SetCurrentCell(1, 1);
    // Setting the key to 0 swallows it.
    QObject::connect(&grid, &TStringGrid::keyDown, [](int& key, Qt::KeyboardModifiers) { key = 0; });
    Press(grid.Editor(), Qt::Key_Q, Qt::NoModifier, "q");
    Press(grid.Editor(), Qt::Key_Down);
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Row(), 1);
}

// The start cell, the key with its modifiers, and the cell expected after one press.
struct MoveCase {
    const char* name;
    int startCol, startRow;
    int key;
    Qt::KeyboardModifiers modifiers;
    int col, row;
};

class StringGridMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(StringGridMoveTest, KeysMoveBetweenCells)
{
    TStringGrid grid;
    grid.resize(600, 400);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    const MoveCase& c = GetParam();
    grid.SetCurrentCell(c.startCol, c.startRow);
    Press(grid.Editor(), c.key, c.modifiers);
    EXPECT_EQ(grid.Col(), c.col);
    EXPECT_EQ(grid.Row(), c.row);
}

// Tab past column 3 wraps to column 1 of the next row and skips fixed column 0, and Backtab from
// (1,2) wraps back to (3,1). Tab at (3,5) and Down at row 5 stay where they are, and Ctrl+End goes
// to (3,5).
INSTANTIATE_TEST_SUITE_P(Keys, StringGridMoveTest,
    ::testing::Values(
        MoveCase{"TabNext", 1, 1, Qt::Key_Tab, Qt::NoModifier, 2, 1},
        MoveCase{"TabWraps", 3, 1, Qt::Key_Tab, Qt::NoModifier, 1, 2},
        MoveCase{"TabStaysAtLastCell", 3, 5, Qt::Key_Tab, Qt::NoModifier, 3, 5},
        MoveCase{"BacktabWraps", 1, 2, Qt::Key_Backtab, Qt::ShiftModifier, 3, 1},
        MoveCase{"Down", 2, 2, Qt::Key_Down, Qt::NoModifier, 2, 3},
        MoveCase{"DownAtBottom", 2, 5, Qt::Key_Down, Qt::NoModifier, 2, 5},
        MoveCase{"RightFromEmptyCell", 1, 1, Qt::Key_Right, Qt::NoModifier, 2, 1},
        MoveCase{"CtrlEnd", 1, 1, Qt::Key_End, Qt::ControlModifier, 3, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StringGridTest, ArrowsMoveTheCaretInsideTextFirst)
{
    grid.SetCells(1, 1, "abc");
    grid.SetCurrentCell(2, 1);
    grid.SetCurrentCell(1, 1);
    // With the caret inside abc, Right moves the caret and not the cell. In an empty cell the
    // caret is already at the end, so Right moves on, as RightFromEmptyCell shows.
    grid.Editor()->setCursorPosition(1);
    Press(grid.Editor(), Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Editor()->cursorPosition(), 2);
}

TEST_F(StringGridTest, ShiftArrowsSelectARange)
{
    grid.SetCurrentCell(1, 1);
    Press(grid.Editor(), Qt::Key_Down, Qt::ShiftModifier);
    Press(grid.Editor(), Qt::Key_Down, Qt::ShiftModifier);
    // Two presses of Shift+Down extend the range over rows 1 to 3 and Shift+Right extends it to
    // column 2. Selection gives its corners as (column, row).
    grid.Editor()->selectAll();
    Press(grid.Editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(1, 1), QPoint(2, 3)));
}

TEST_F(StringGridTest, SettingTheCurrentCellScrollsItIntoView)
{
    grid.SetColCount(30);
    grid.SetRowCount(500);
    grid.show();
    const QRect viewport = grid.viewport()->rect();
    // A far cell, one near the start and the last cell, each reached from wherever the view was
    // scrolled before.
    for (const auto& [col, row] : {std::pair{25, 400}, std::pair{2, 3}, std::pair{29, 499}}) {
        grid.SetCurrentCell(col, row);
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
        EXPECT_TRUE(viewport.contains(cell)) << col << "," << row;
        // The editor covers the cell but stops one pixel short at the right and bottom.
        EXPECT_EQ(grid.Editor()->geometry(), cell.adjusted(0, 0, -1, -1));
    }
}

TEST_F(StringGridTest, RowHeightsApplyToExistingRowsOnly)
{
    for (int row = 0; row < grid.RowCount(); ++row)
        grid.SetRowHeights(row, 17);
    // Heights were set on rows 0-5 only, so rows 6 and 7, added later, take the default.
    grid.SetRowCount(8);
    EXPECT_EQ(grid.RowHeights(0), 17);
    EXPECT_EQ(grid.RowHeights(5), 17);
    EXPECT_EQ(grid.RowHeights(6), grid.DefaultRowHeight());
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);  // brings the view's rows in line
    // View rows are shifted by one: rowHeight(4) is grid row 5 and rowHeight(6) is grid row 7.
    EXPECT_EQ(grid.rowHeight(4), 17);
    EXPECT_EQ(grid.rowHeight(6), grid.DefaultRowHeight());
}

TEST_F(StringGridTest, ColumnWidthsFollowDefaultAndSettings)
{
    // The default width is 94. View column 1 is grid column 2 and header section 2 is grid column
    // 3, so a header resize reads back through ColWidths(3), and the new column 4 takes the
    // default.
    EXPECT_EQ(grid.DefaultColWidth(), 94);
    EXPECT_EQ(grid.ColWidths(2), 94);
    grid.SetColWidths(2, 40);
    EXPECT_EQ(grid.columnWidth(1), 40);
    grid.horizontalHeader()->resizeSection(2, 55);  // as a drag of the column edge does
    EXPECT_EQ(grid.ColWidths(3), 55);
    grid.SetColCount(5);
    EXPECT_EQ(grid.ColWidths(4), 94);
}

TEST_F(StringGridTest, SnapshotShowsWithoutCopyAndLaterWritesOverrideIt)
{
    // Cell (2,2) is written before attaching and lies inside the snapshot's area. Cell (0,2) lies
    // to the left of that area.
    grid.SetCells(2, 2, "stale");
    grid.SetCells(0, 2, "2");
    auto snapshot = std::make_shared<VectorSnapshot>(std::vector<std::vector<std::string>>{
        {"a", "b", "c"}, {"d", "caf\xC3\xA9"}, {"g", "h", "i"}});
    // Snapshot row 0 lands at grid row 1 and snapshot column 0 at grid column 1.
    grid.AttachSnapshot(snapshot, 1, 1, Utf8);
    EXPECT_EQ(grid.Cells(1, 1), "a");
    EXPECT_EQ(grid.Cells(2, 2), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(grid.Cells(3, 2), "") << "short row";
    EXPECT_EQ(grid.Cells(0, 2), "2") << "cells outside the snapshot's area stay";
    EXPECT_EQ(grid.Cells(1, 5), "") << "beyond the snapshot's rows";
    grid.SetCells(3, 3, "over");
    EXPECT_EQ(grid.Cells(3, 3), "over");
    // Shrinking to 2 rows keeps grid row 1 but drops grid row 3, both its table cell and the write
    // over it, so growing back gives empty cells there.
    grid.SetRowCount(2);
    grid.SetRowCount(6);
    EXPECT_EQ(grid.Cells(1, 1), "a");
    EXPECT_EQ(grid.Cells(1, 3), "");
    EXPECT_EQ(grid.Cells(3, 3), "");
}

TEST_F(StringGridTest, AttachingReloadsTheEditor)
{
    // Attaching under the current cell (1,1) raises only a load with the new Latin1-decoded text,
    // and no change.
    grid.SetCurrentCell(1, 1);
    EventLog log(grid);
    grid.AttachSnapshot(std::make_shared<VectorSnapshot>(std::vector<std::vector<std::string>>{{"x\xE9"}}), 1, 1,
                        Latin1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load 1,1 " + QString::fromLatin1("x\xE9").toStdString()}));
    EXPECT_EQ(grid.Editor()->text(), QString::fromLatin1("x\xE9"));
}

TEST_F(StringGridTest, DrawCellHookRunsAfterTheGridsOwnDrawing)
{
    grid.SetCells(2, 2, "text");
    std::set<std::pair<int, int>> drawn;
    // The hook gets grid coordinates with fixed cells included, plus the cell rectangle. Entries
    // for (0,0), (2,0) and (0,4) show that it also runs for header cells.
    grid.SetDrawCellHook([&](QPainter& painter, int col, int row, const QRect& rect) {
        drawn.insert({col, row});
        if (col == 2 && row == 2)
            painter.fillRect(rect, Qt::red);
    });
    grid.SetCurrentCell(3, 3);
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    EXPECT_TRUE(drawn.count({0, 0}));
    EXPECT_TRUE(drawn.count({2, 0}));
    EXPECT_TRUE(drawn.count({0, 4}));
    EXPECT_TRUE(drawn.count({2, 2}));
    // Item (1,1) is cell (2,2). Its view rectangle is moved by the viewport's offset into widget
    // coordinates, and a red centre in the image means the hook painted over the grid's own text.
    const QRect cell = grid.visualRect(grid.model()->index(1, 1)).translated(grid.viewport()->pos());
    EXPECT_EQ(image.pixelColor(cell.center()), QColor(Qt::red));
}

// The area right of the last column and below the last row takes the grid's colour, as
// the cells do, not the view's white.
TEST_F(StringGridTest, TheAreaBeyondTheCellsTakesTheGridsColour)
{
    const QColor inactiveCaptionText(212, 208, 200);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    // With only 2 by 2 cells, the viewport's bottom-right corner lies beyond them.
    grid.SetColor(inactiveCaptionText);
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    const QRect view = grid.viewport()->geometry();
    EXPECT_EQ(image.pixelColor(view.right() - 2, view.bottom() - 2), inactiveCaptionText);
}

// A cell of thousands of characters is drawn only as far as it can show, and looks exactly as
// it does with its text cut to a few hundred characters.
TEST_F(StringGridTest, ALongCellTextLooksAsItsBeginning)
{
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QString::number(i % 10) + "ab";
    grid.SetColWidths(1, 250);
    // Moving the current cell to (3,3) keeps the editor, which loads its cell's text, away from
    // the long cells.
    grid.SetCurrentCell(3, 3);
    QImage whole(grid.size(), QImage::Format_RGB32);
    QImage beginning(grid.size(), QImage::Format_RGB32);
    grid.SetCells(1, 1, text);
    grid.SetCells(2, 0, text);
    grid.render(&whole);
    grid.SetCells(1, 1, text.left(300));
    grid.SetCells(2, 0, text.left(300));
    grid.render(&beginning);
    EXPECT_TRUE(whole == beginning);
}

TEST_F(StringGridTest, ClickOnTheCurrentCellSetsItAgain)
{
    grid.SetCurrentCell(2, 2);
    EventLog log(grid);
    // Clicks the centre of item (2,2), which is cell (3,3), while (2,2) is current. The press goes
    // to the viewport, whose coordinates visualRect gives.
    const QPoint at = grid.visualRect(grid.model()->index(2, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 3);
    // Cell (2,2) was not edited, so the first logged event is the move.
    EXPECT_EQ(log.lines[0], "set 3,3");
}

namespace {

// Numbers the rows either with SetRecordNumbers or, for the reference grid, one cell at a time.
struct Numbering {
    // true selects SetRecordNumbers and false selects the reference loop.
    bool computed;
    void operator()(TStringGrid& grid, int first, int last) const
    {
        if (computed) {
            grid.SetRecordNumbers(first, last);
            return;
        }
        // The reference loop clips to rows 0 through RowCount-1 and writes each row's own number
        // as text.
        for (int row = std::max(first, 0); row <= std::min(last, grid.RowCount() - 1); ++row)
            grid.SetCells(0, row, QString::number(row));
    }
};

struct NumberingCase {
    const char* name;
    std::function<void(TStringGrid&, const Numbering&)> script;
};

// Four rows of two cells, so when attached at a given row and column it covers four rows and two
// columns from there.
std::shared_ptr<VectorSnapshot> SmallTable()
{
    return std::make_shared<VectorSnapshot>(std::vector<std::vector<std::string>>{
        {"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}});
}

} // namespace

class RecordNumbersTest : public ::testing::TestWithParam<NumberingCase> {};

// Computed record numbers must be indistinguishable from numbers written cell by cell: the
// same cells, the same editor text and the same events.
TEST_P(RecordNumbersTest, ReadLikeNumbersWrittenIntoEachCell)
{
    TStringGrid computed;
    TStringGrid written;
    // logs[0] holds the events of the computed grid and logs[1] those of the written grid.
    std::vector<std::string> logs[2];
    for (TStringGrid* grid : {&computed, &written}) {
        grid->resize(400, 300);
        grid->SetColCount(3);
        grid->SetRowCount(8);
        // One log per grid, scoped to the loop, so each grid's events are copied out before its
        // log ends.
        EventLog log(*grid);
        GetParam().script(*grid, Numbering{grid == &computed});
        logs[grid == &written] = log.lines;
    }
    // Also reads past the 3 by 8 grid, where both grids must give empty cells.
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(computed.Cells(col, row), written.Cells(col, row)) << "cell " << col << "," << row;
    }
    EXPECT_EQ(computed.RowCount(), written.RowCount());
    EXPECT_EQ(computed.Editor()->text(), written.Editor()->text());
    EXPECT_EQ(logs[0], logs[1]);
    // Vertical header sections show column 0, so the numbers must reach the headers in the same
    // way.
    for (int section = 0; section < computed.model()->rowCount(); ++section) {
        EXPECT_EQ(computed.model()->headerData(section, Qt::Vertical).toString(),
                  written.model()->headerData(section, Qt::Vertical).toString());
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordNumbersTest,
    ::testing::Values(
        NumberingCase{"EveryRow", [](TStringGrid& g, const Numbering& number) { number(g, 1, 7); }},
        NumberingCase{"ClippedToTheGrid", [](TStringGrid& g, const Numbering& number) { number(g, -4, 100); }},
        NumberingCase{"LaterWriteOverrides",
                      [](TStringGrid& g, const Numbering& number) {
                          number(g, 1, 7);
                          g.SetCells(0, 3, "x");
                      }},
        NumberingCase{"NumbersOverrideEarlierWrites",
                      [](TStringGrid& g, const Numbering& number) {
                          // Writes come first, into row 2 and the label cell. Numbering rows 1-7
                          // then replaces row 2 but not row 0.
                          g.SetCells(0, 2, "old");
                          g.SetCells(0, 0, "RECORD #");
                          number(g, 1, 7);
                      }},
        NumberingCase{"ShrinkingDropsThemGrowingGivesEmptyCells",
                      [](TStringGrid& g, const Numbering& number) {
                          // Shrinking drops rows 4-7. Of the regrown rows 4-9, only row 9 is
                          // numbered again.
                          number(g, 1, 7);
                          g.SetRowCount(4);
                          g.SetRowCount(10);
                          number(g, 9, 9);
                      }},
        NumberingCase{"NoColumnsDropsThem",
                      [](TStringGrid& g, const Numbering& number) {
                          number(g, 1, 7);
                          // Having no columns at all drops column 0 and its numbers with it.
                          g.SetColCount(0);
                          g.SetColCount(3);
                      }},
        NumberingCase{"SeparateAndJoiningStretches",
                      [](TStringGrid& g, const Numbering& number) {
                          // Stretches 1-2 and 5-6, row 4 numbered next to 5-6, writes into rows 2
                          // and 4, then 6-7 overlapping the existing 5-6.
                          number(g, 1, 2);
                          g.SetCells(0, 2, "kept");
                          number(g, 5, 6);
                          number(g, 4, 4);
                          g.SetCells(0, 4, "y");
                          number(g, 6, 7);
                      }},
        NumberingCase{"SnapshotOverColumnZeroReplacesThem",
                      [](TStringGrid& g, const Numbering& number) {
                          number(g, 1, 7);
                          // A snapshot placed at column 0 from row 3 covers rows 3-6 of the
                          // numbers.
                          g.AttachSnapshot(SmallTable(), 3, 0, Utf8);
                      }},
        NumberingCase{"SnapshotBesideThemKeepsThem",
                      [](TStringGrid& g, const Numbering& number) {
                          number(g, 1, 7);
                          // Placed at column 1, the snapshot leaves column 0 and its numbers
                          // alone.
                          g.AttachSnapshot(SmallTable(), 1, 1, Utf8);
                      }},
        NumberingCase{"OverASnapshotInColumnZero",
                      [](TStringGrid& g, const Numbering& number) {
                          // Numbers written over rows 2-3 of a snapshot already in column 0.
                          g.AttachSnapshot(SmallTable(), 1, 0, Latin1);
                          number(g, 2, 3);
                      }},
        NumberingCase{"EditorOnColumnZeroReloads",
                      [](TStringGrid& g, const Numbering& number) {
                          // With no fixed columns, column 0 can be current, so numbering the
                          // editor's cell must leave the editor as a write would.
                          g.SetFixedCols(0);
                          g.SetCurrentCell(0, 4);
                          number(g, 3, 5);
                      }},
        NumberingCase{"WhileTheEditorLoads",
                      [](TStringGrid& g, const Numbering& number) {
                          g.SetFixedCols(0);
                          // Numbers the row being loaded from inside editTextRequested, so
                          // SetRecordNumbers runs while the editor is still loading.
                          QObject::connect(&g, &TStringGrid::editTextRequested, &g,
                                           [&g, number](int, int row, QString&) { number(g, row, row); });
                          g.SetCurrentCell(0, 2);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Writes one text into a stretch of a column, with FillCells or, for the reference grid, one
// cell at a time.
struct ColumnWrite {
    // true selects FillCells and false selects the reference loop.
    bool stretch;
    void operator()(TStringGrid& grid, int col, int first, int last, const QString& text) const
    {
        if (stretch) {
            grid.FillCells(col, first, last, text);
            return;
        }
        // The reference loop clips rows to 0 through RowCount-1 and leaves any column outside the
        // grid to SetCells.
        for (int row = std::max(first, 0); row <= std::min(last, grid.RowCount() - 1); ++row)
            grid.SetCells(col, row, text);
    }
};

struct ColumnFillCase {
    const char* name;
    std::function<void(TStringGrid&, const ColumnWrite&)> script;
};

} // namespace

class ColumnFillTest : public ::testing::TestWithParam<ColumnFillCase> {};

// A column written at once must be indistinguishable from its cells written one by one: the
// same cells, the same editor text and the same events.
TEST_P(ColumnFillTest, ReadsLikeTextWrittenIntoEachCell)
{
    TStringGrid stretched;
    TStringGrid written;
    std::vector<std::string> logs[2];
    for (TStringGrid* grid : {&stretched, &written}) {
        grid->resize(400, 300);
        grid->SetColCount(4);
        grid->SetRowCount(8);
        // Both grids carry SmallTable from (1,1), over rows 1-4 and columns 1-2, so the fills
        // cross table cells.
        grid->AttachSnapshot(SmallTable(), 1, 1, Utf8);
        EventLog log(*grid);
        GetParam().script(*grid, ColumnWrite{grid == &stretched});
        logs[grid == &written] = log.lines;
    }
    for (int row = 0; row < 12; ++row) {
        // Reads columns up to 5 and rows up to 11, past the edges of the 4 by 8 grid.
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(stretched.Cells(col, row), written.Cells(col, row)) << "cell " << col << "," << row;
    }
    EXPECT_EQ(stretched.Editor()->text(), written.Editor()->text());
    EXPECT_EQ(logs[0], logs[1]);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ColumnFillTest,
    ::testing::Values(
        ColumnFillCase{"OverTheTableAndBeyond", [](TStringGrid& g, const ColumnWrite& write) { write(g, 1, 1, 7, "x"); }},
        ColumnFillCase{"ClippedToTheGrid",
                       [](TStringGrid& g, const ColumnWrite& write) {
                           // Rows -5 to 100 are clipped, column 9 lies outside the grid, and
                           // column 0 is the fixed column.
                           write(g, 3, -5, 100, "x");
                           write(g, 9, 1, 3, "outside");
                           write(g, 0, 2, 4, "zero");
                       }},
        ColumnFillCase{"LaterWritesWinEitherWay",
                       [](TStringGrid& g, const ColumnWrite& write) {
                           // A write that a later fill covers, a write after that fill, a partial
                           // refill, and an empty-text fill over the middle.
                           g.SetCells(2, 3, "before");
                           write(g, 2, 1, 7, "x");
                           g.SetCells(2, 5, "after");
                           write(g, 2, 6, 7, "y");
                           write(g, 2, 2, 4, "");
                       }},
        ColumnFillCase{"ShrinkingAndGrowingDropsTheCellsBeyond",
                       [](TStringGrid& g, const ColumnWrite& write) {
                           // Column 3 disappears at 3 columns and rows 4-7 disappear at 4 rows, so
                           // both must read empty after regrowing.
                           write(g, 3, 1, 7, "x");
                           write(g, 1, 1, 7, "y");
                           g.SetRowCount(4);
                           g.SetColCount(3);
                           g.SetRowCount(9);
                           g.SetColCount(5);
                       }},
        ColumnFillCase{"ASnapshotReplacesTheCellsItCovers",
                       [](TStringGrid& g, const ColumnWrite& write) {
                           // A snapshot from row 3, column 1 covers rows 3-6 of the column 2 fill,
                           // and record numbers for rows 2-6 then cover part of column 0's fill.
                           write(g, 2, 0, 7, "x");
                           write(g, 0, 0, 7, "zero");
                           g.AttachSnapshot(SmallTable(), 3, 1, Latin1);
                           g.SetRecordNumbers(2, 6);
                       }},
        ColumnFillCase{"EditorInTheColumnReloads",
                       [](TStringGrid& g, const ColumnWrite& write) {
                           // The current cell (2,4) lies inside the first fill, while the second
                           // fill writes another column.
                           g.SetCurrentCell(2, 4);
                           write(g, 2, 1, 7, "x");
                           write(g, 3, 1, 7, "elsewhere");
                       }}),
    [](const auto& info) { return std::string(info.param.name); });
