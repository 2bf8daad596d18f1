/*
 * Drives the program's real main form one scripted operation at a time and keeps a TableModel of
 * what the form should then show. Step clears the per-step records, passes the Op to a handler
 * that queues dialog answers in answers_, clicks the form's button and updates model_, and then
 * CheckWindow compares the grid, the light and the shown messages. Every modal dialog is routed
 * through Answer. Answer confirms message boxes and answers save and label questions from
 * questionAnswers_. It pops all other answers in the order they were queued. editorAt_ and
 * editorStart_ follow the grid's cell editor so that the text restored after a refused edit can be
 * predicted.
 */
#pragma once
// The real main window driven by one operation at a time, each checked against the model:
// after every operation the grid must equal the model's table, the change light must be
// yellow whenever the grid differs from what was last opened or exported, and exactly the
// messages and questions that the operation names must have been shown. Every export is read
// back (comma files through the engine, XML through a namespace-aware reader, HTML through a
// tolerant one) and compared with the model cell for cell, in the encoding it must have.

#include "TableModel.h"
#include "e2e/HtmlTableReader.h"
#include "export/ExportWindow.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "editing/UnitChangeColumnNames.h"
#include "editing/UnitGetColIndexForm.h"
#include "editing/UnitGetColumnName.h"
#include "platform/TInputBox.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <sys/fsuid.h>
#include <unistd.h>

#include <sstream>

// Describe's names array is indexed by int(op.kind), so any new kind must be added at the same
// place in both lists.
enum class OpKind { Open, New, Edit, AddColumn, ClearColumns, Fill, AddRow, Search, Export, Reopen, Close };

// One operation; its numbers pick the details (which cell, which text, which target) when it
// runs, relative to the table at that moment, so any part of a sequence still runs alone.
struct Op {
    OpKind kind;
    // Raw seeds: each handler reduces them modulo the table size of that moment, so any value is
    // valid; with a label row and two data rows, Edit takes the row 1 + a % 2.
    std::uint32_t a = 0, b = 0, c = 0, d = 0;
};

// Renders the op as a constructor expression, such as Op{OpKind::Edit, 3u, 1u, 4u, 7u}, which can
// be pasted back into a sequence to replay it.
inline std::string Describe(const Op& op)
{
    static const char* const names[] = {"Open",   "New",     "Edit",   "AddColumn", "ClearColumns", "Fill",
                                        "AddRow", "Search",  "Export", "Reopen",    "Close"};
    std::ostringstream out;
    out << "Op{OpKind::" << names[int(op.kind)] << ", " << op.a << "u, " << op.b << "u, " << op.c << "u, " << op.d
        << "u}";
    return out.str();
}

// Writes Describe's text to the stream.
inline void PrintTo(const Op& op, std::ostream* out)
{
    *out << Describe(op);
}

using Message = std::pair<QString, QString>;

// Private inheritance gives this class ExportWindow's helpers, while only the constructor and Step
// can be reached from outside.
class WindowUnderTest : private ExportWindow {
public:
    WindowUnderTest()
    {
        // The handler is created before anything else and is kept for the object's life, so every
        // modal dialog the form opens reaches Answer.
        handler_ = std::make_unique<ScopedModalHandler>([this](QDialog& dialog) { return Answer(dialog); });
        // Others may look into the folder (the read-only target is tried as an ordinary user).
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The locked folder keeps read and search rights but no write right, so an export into it
        // must fail with the permission message that Export expects.
        QDir(dir_.path()).mkdir("locked");
        QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // Written once, before any export, so the Existing target always finds a file of that name
        // already present.
        WriteBytes(Path("taken.csv"), "\"x\"\r\n");
    }

    // Runs the operation and checks the window; what went wrong, or an empty text.
    std::string Step(const Op& op)
    {
        failure_.clear();
        expected_.clear();
        answers_.clear();
        unexpected_.clear();
        // Without this, messages from earlier steps would still be in ShownMessages and the
        // comparison in CheckWindow would fail.
        ClearShownMessages();
        // steps_ puts a number into file names such as in3.csv and ex4.html, so each step writes a
        // file that did not exist before.
        ++steps_;
        // A new table is loaded into the editor afresh; a reopen with nothing to reopen and a
        // close with no table leave the editor where it is.
        const bool reopens = op.kind == OpKind::Reopen && !model_.lastCsv.isEmpty();
        const bool closes = op.kind == OpKind::Close && model_.open;
        // Resetting to {-1, -1} makes FollowCursor reload editorStart_ from the new table, even
        // when the cursor stays on the same coordinates.
        if (op.kind == OpKind::Open || op.kind == OpKind::New || reopens || closes)
            editorAt_ = {-1, -1};
        switch (op.kind) {
        case OpKind::Open: OpenGenerated(op); break;
        case OpKind::New: NewProject(op); break;
        case OpKind::Edit: Edit(op); break;
        case OpKind::AddColumn: AddColumn(op); break;
        case OpKind::ClearColumns: ClearColumns(op); break;
        case OpKind::Fill: Fill(op); break;
        case OpKind::AddRow: AddRow(op); break;
        case OpKind::Search: Search(op); break;
        case OpKind::Export: Export(op); break;
        case OpKind::Reopen: Reopen(); break;
        case OpKind::Close: Close(); break;
        }
        // The check runs even when the handler returned early because no table was open.
        CheckWindow();
        return failure_;
    }

private:
    TForm1& Form() { return harness_->Form(); }
    TStringGrid& Grid() { return *Form().StringGrid1; }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Only this exact brush value counts as yellow; any other colour is treated as green.
    bool Yellow() { return Form().Shape1->BrushColor() == 0xFFFF; }

    void Fail(const std::string& what)
    {
        // Only the first failure of a step is kept, so later checks, which often follow from it,
        // cannot hide the cause.
        if (failure_.empty())
            failure_ = what;
    }

    static std::string Show(const QString& text)
    {
        // Long texts are cut for reports: a text of 10001 characters prints as its first 60
        // characters followed by "...(10001)".
        return "\"" + (text.size() > 60 ? text.left(60) + "...(" + QString::number(text.size()) + ")" : text).toStdString()
               + "\"";
    }

    // ---- Dialogs ----

    int Answer(QDialog& dialog)
    {
        // The class name from the meta-object tells the dialog kinds apart; for message boxes this
        // works whatever their object name is.
        const QString type = QString::fromLatin1(dialog.metaObject()->className());
        // Message boxes are always confirmed here without using answers_; whether they were
        // expected is decided later from ShownMessages.
        if (type == "TMessageBoxCDF")
            return PressButton(dialog, "OKBtn");
        if (dialog.objectName() == "ConfirmYesNo") {
            // A question with no queued answer gets No, so an unplanned save question never starts
            // a save.
            const bool yes = !questionAnswers_.empty() && questionAnswers_.front();
            if (!questionAnswers_.empty())
                questionAnswers_.pop_front();
            return PressButton(dialog, yes ? "Yes" : "No");
        }
        // Any other dialog that arrives with nothing queued is recorded as unexpected;
        // TOKHelpRightDlg1 gets OK and all others are rejected, so the form can go on.
        if (answers_.empty()) {
            unexpected_ += type + " \"" + dialog.windowTitle() + "\"; ";
            if (type == "TOKHelpRightDlg1")
                return PressButton(dialog, "OKBtn");
            return QDialog::Rejected;
        }
        // Answers are used first in, first out, so each handler must queue them in the order the
        // form opens its dialogs.
        const DialogAnswer answer = answers_.front();
        answers_.pop_front();
        return answer(dialog);
    }

    void Expect(const QString& title, const QString& text) { expected_.emplace_back(title, text); }
    void ExpectQuestion(const QString& question, bool yes)
    {
        // The question is also added to the expected messages under the confirm caption, besides
        // queuing its answer.
        Expect(kConfirmCaption, question);
        questionAnswers_.push_back(yes);
    }
    // Opening, a new project and closing ask to save while the light is yellow; the answer is No.
    void ExpectSaveQuestionIfYellow()
    {
        // This must be called before the click, because the operation itself changes the light.
        if (Yellow())
            ExpectQuestion("Your current data has not been saved by exporting it to a CSV file. \r\n Do you wish to "
                           "save your data now?",
                           false);
    }

    // ---- Operations ----

    void OpenGenerated(const Op& op)
    {
        // The bits of op.b pick the details: b=13 gives Latin-1 (13 % 2), "\r\n" (6 % 3 = 0), no
        // labels (2 % 2 = 0), and no long field (13 / 12 = 1).
        std::mt19937 random(op.a);
        const bool latin1 = op.b % 2;
        const QByteArray lineEnds[] = {"\r\n", "\n", "\r"};
        const QByteArray lineEnd = lineEnds[(op.b / 2) % 3];
        const bool labels = (op.b / 6) % 2;
        const int rowCount = 1 + int(random() % 5);
        const int cols = 1 + int(random() % 4);
        // A Latin-1 file draws only from the first three kinds, so BeyondLatin1 texts, which
        // Latin-1 cannot hold, are never written into it.
        const TextKind kinds[] = {TextKind::Ascii, TextKind::Latin1, TextKind::Empty, TextKind::BeyondLatin1};
        Table table(static_cast<std::size_t>(rowCount));
        for (QStringList& row : table)
            for (int c = 0; c < cols; ++c)
                row << MakeText(kinds[random() % (latin1 ? 3 : 4)], random());
        // Now and then a Latin-1 field that would not fit the reader as UTF-8.
        if (latin1 && (op.b / 12) % 6 == 0)
            table.back()[0] = QString(33000, QChar(u'é'));
        const QString path = Path("in" + QString::number(steps_) + ".csv");
        const QByteArray bytes = CommaFileOf(table, latin1 ? FileEncoding::Latin1 : FileEncoding::Utf8, lineEnd);
        WriteBytes(path, bytes.toStdString());
        // The encoding the form should detect comes from the bytes: a Latin-1 file made only of
        // ASCII characters is valid UTF-8 and counts as UTF-8.
        OpenFile(path, table, labels, IsUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Latin1);
    }

    void OpenFile(const QString& path, const Table& table, bool labels, FileEncoding own)
    {
        ExpectSaveQuestionIfYellow();
        // The only dialog taken from answers_ here is the file chooser; the save and label
        // questions are answered from questionAnswers_ in the order they are asked.
        answers_.push_back(Choose(path));
        // A file of one row is never asked about labels; that row becomes data and the labels are
        // generated.
        const bool asked = table.size() >= 2;
        if (asked)
            ExpectQuestion("Does the first row contain column labels?", labels);
        Form().ToolButton1Click();
        model_.open = true;
        model_.own = own;
        model_.rows = table;
        // Generated labels are COLUMN:0, COLUMN:1 and so on, one for each field of the file's
        // first row.
        if (!asked || !labels) {
            QStringList generated;
            for (int c = 0; c < table.front().size(); ++c)
                generated << "COLUMN:" + QString::number(c);
            model_.rows.insert(model_.rows.begin(), generated);
        }
        // After opening, the grid equals saved, so the light must not be yellow.
        model_.saved = model_.rows;
    }

    void NewProject(const Op& op)
    {
        const int count = 1 + int(op.a % 5);
        std::mt19937 random(op.b);
        QStringList names;
        for (int k = 1; k <= count; ++k)
            names << (random() % 2 ? MakeText(TextKind(random() % 3), random()) : "Column:" + QString::number(k));
        ExpectSaveQuestionIfYellow();
        // The first dialog is the input box for the column count; the second renames the columns,
        // and each name is set by selecting item k, typing it and pressing Return.
        answers_.push_back([count](QDialog& dialog) {
            auto& box = dynamic_cast<TInputBox&>(dialog);
            box.Edit->setText(QString::number(count));
            box.OKButton->click();
            return box.result();
        });
        answers_.push_back([names](QDialog& dialog) {
            auto& rename = dynamic_cast<TOKRightDlg2&>(dialog);
            for (int k = 0; k < names.size(); ++k) {
                rename.ListView1->setCurrentItem(rename.ListView1->topLevelItem(k));
                rename.Edit1->setText(names[k]);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(rename.Edit1, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(rename.Edit1, &release);
            }
            rename.OKBtn->click();
            return rename.result();
        });
        Form().ToolButton9Click();
        model_.open = true;
        model_.own = FileEncoding::Utf8;
        // A new project holds the label row and one empty data row with count cells.
        model_.rows = {names, QStringList(QList<QString>(count))};
        model_.saved = model_.rows;
    }

    // A text typed (one key event carrying it) or arriving without a key (a paste or a drop).
    void Edit(const Op& op)
    {
        if (!model_.open)
            return;
        // The row is drawn from 1 to size-1, so the label row is never edited; an open table
        // always has at least one data row here.
        const int r = 1 + int(op.a % std::uint32_t(model_.rows.size() - 1));
        const int c = 1 + int(op.b % std::uint32_t(model_.Columns()));
        // The modulo covers all seven kinds and leaves out Count itself.
        const auto kind = TextKind(op.c % std::uint32_t(TextKind::Count));
        const QString text = MakeText(kind, op.d);
        // Only odd d with a non-empty text that has no line break is typed as one key event; an
        // empty text deletes the selection, and any other text is inserted as a paste would be.
        const bool typed = op.d % 2 && !text.isEmpty() && kind != TextKind::LineBreak;
        Grid().SetCurrentCell(c, r);
        FollowCursor();
        QLineEdit* editor = Grid().Editor();
        editor->selectAll();
        if (typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
            QApplication::sendEvent(editor, &press);
        } else if (text.isEmpty()) {
            editor->del();
        } else {
            editor->insert(text);
        }
        QString& cell = model_.rows[std::size_t(r)][c - 1];
        QString result = text;
        // TooLong has 10001 characters, so the cell keeps the first 10000 q's with a warning, and
        // the editor, which reloads the cell, starts from that text.
        if (Characters(text) > kCellCharacters) {
            // Writing the cell makes the editor load it again.
            result = editorStart_ = FirstCharacters(text, kCellCharacters);
            Expect("Warning", "Length of text will be truncated.  Text was longer than maximum permissable length.");
        }
        // A multiline text leaves the cell holding the text the editor loaded when it arrived, so
        // editorStart_ must be current for this prediction to hold.
        if (text.contains('\n') || text.contains('\r')) {
            Expect("Problem", "Cannot use multiline data (linefeeds, etc).  Data was unchanged.");
            result = editorStart_;
        }
        cell = result;
    }

    void AddColumn(const Op& op)
    {
        if (!model_.open)
            return;
        QString name;
        // Case 0 takes an existing label in lower case to test the duplicate check, which ignores
        // case; case 1 is empty; the other cases build a new text with a number.
        switch (op.a % 4) {
        case 0: name = model_.rows.front()[int(op.b % std::uint32_t(model_.Columns()))].toLower(); break;
        case 1: name = QString(); break;
        default: name = MakeText(TextKind(op.b % 3), op.b) + " " + QString::number(op.b % 1000); break;
        }
        const QString prefill = MakeText(TextKind(op.c % 3), op.d);
        answers_.push_back([name, prefill](QDialog& dialog) {
            auto& parameters = dynamic_cast<TPasswordDlg&>(dialog);
            parameters.edtColName->setText(name);
            parameters.edtPrefill->setText(prefill);
            return PressButton(dialog, "OKBtn");
        });
        Form().ToolButton5Click();
        // Duplicates are checked before emptiness, so an empty name gives the duplicate message
        // whenever some label is empty, which an opened file with an empty label cell can produce.
        if (model_.ColumnLabelled(name) != 0) {
            Expect("Problem", "You must supply a column name that does not already exist in the data.  Column was "
                              "not added.");
        } else if (name.isEmpty()) {
            Expect("Problem", "You must supply a column name.  Column was not added.");
        } else {
            model_.rows.front() << name;
            for (std::size_t r = 1; r < model_.rows.size(); ++r)
                model_.rows[r] << prefill;
        }
    }

    void ClearColumns(const Op& op)
    {
        if (!model_.open)
            return;
        std::vector<int> chosen;
        for (int c = 0; c < model_.Columns(); ++c)
            if (op.a >> (c % 32) & 1)
                chosen.push_back(c);
        answers_.push_back([chosen](QDialog& dialog) {
            auto& select = dynamic_cast<TOKRightDlg1&>(dialog);
            for (const int item : chosen)
                select.ListView1->topLevelItem(item)->setCheckState(0, Qt::Checked);
            select.OKBtn->click();
            return select.result();
        });
        Form().ToolButton6Click();
        for (const int c : chosen) {
            for (std::size_t r = 1; r < model_.rows.size(); ++r)
                model_.rows[r][c] = QString();
            // If the editor sits on a data cell of a cleared column, its loaded text becomes empty
            // too.
            if (editorAt_.first == c + 1 && editorAt_.second >= 1)
                editorStart_ = QString();
        }
    }

    void Fill(const Op& op)
    {
        if (!model_.open)
            return;
        // Item 0 stands for the text "NO COLUMN CHOSEN", and item k for label k-1.
        const int item = int(op.a % std::uint32_t(model_.Columns() + 1));
        // One op.b in five gives an empty fill value; the others give an Ascii, Latin1 or
        // BeyondLatin1 text.
        const QString value = op.b % 5 == 0 ? QString() : MakeText(TextKind(op.b % 3), op.c);
        answers_.push_back([item, value](QDialog& dialog) {
            auto& parameters = dynamic_cast<TPasswordDlg&>(dialog);
            parameters.ComboBox1->setCurrentIndex(item);
            parameters.edtPrefill->setText(value);
            return PressButton(dialog, "OKBtn");
        });
        Form().ToolButton10Click();
        const QString column = item == 0 ? QString("NO COLUMN CHOSEN") : model_.rows.front()[item - 1];
        // ColumnLabelled returns the first label that matches without regard to case, so when
        // labels differ only in case the fill goes to the first of them.
        const int c = model_.ColumnLabelled(column);
        // Checked in this order: an empty label, then an empty value, then a name that matches no
        // label, such as NO COLUMN CHOSEN.
        if (column.isEmpty()) {
            Expect("Problem", "You must enter a valid name for a column to fill");
        } else if (value.isEmpty()) {
            Expect("Problem", "You must enter a fill value.  No changes have been made.");
        } else if (c == 0) {
            Expect("Problem", "You must enter a valid name for a column to fill");
        } else {
            for (std::size_t r = 1; r < model_.rows.size(); ++r)
                model_.rows[r][c - 1] = value;
            if (editorAt_.first == c && editorAt_.second >= 1)
                editorStart_ = value;
        }
    }

    void AddRow(const Op& op)
    {
        if (!model_.open)
            return;
        const std::size_t last = model_.rows.size() - 1;
        // Three ways to add a row: a blank row, a copy of the last row, or a copy of a randomly
        // chosen current data row.
        switch (op.a % 3) {
        case 0:
            Form().ToolButton7Click();
            model_.rows.push_back(QStringList(QList<QString>(model_.Columns())));
            break;
        case 1:
            Form().ToolButton8Click();
            model_.rows.push_back(model_.rows[last]);
            break;
        default: {
            const int r = 1 + int(op.b % std::uint32_t(last));
            Grid().SetCurrentCell(1 + int(op.c % std::uint32_t(model_.Columns())), r);
            Form().ToolButton4Click();
            model_.rows.push_back(model_.rows[std::size_t(r)]);
            break;
        }
        }
    }

    // Looks for the start of a data cell's text; a hit makes the cell that holds it current.
    void Search(const Op& op)
    {
        if (!model_.open)
            return;
        const int r = 1 + int(op.a % std::uint32_t(model_.rows.size() - 1));
        const int c = 1 + int(op.b % std::uint32_t(model_.Columns()));
        // The search text is the first three characters of a data cell with spaces trimmed; "Café"
        // gives "Caf".
        const QString wanted = model_.rows[std::size_t(r)][c - 1].left(3).trimmed();
        // When the text is empty, or occurs in a label or a record number, the search may rightly
        // stop on another cell, so only the other cases are checked.
        bool elsewhere = wanted.isEmpty();
        for (const QString& label : model_.rows.front())
            elsewhere = elsewhere || label.contains(wanted);
        for (std::size_t row = 1; row < model_.rows.size(); ++row)
            elsewhere = elsewhere || QString::number(row).contains(wanted);
        Form().FindInGrid(wanted, 0, 1, 0);
        if (!elsewhere && !Grid().Cells(Grid().Col(), Grid().Row()).contains(wanted))
            Fail("search for " + Show(wanted) + " stopped on a cell without it");
    }

    enum class Target { Good, Existing, RamDisk, ReadOnly, Cancel };

    void Export(const Op& op)
    {
        static const char* const extensions[] = {".csv", ".html", ".xml"};
        const int format = int(op.a % 3);
        const Target targets[] = {Target::Good, Target::Good, Target::Good, Target::Existing,
                                  Target::RamDisk, Target::ReadOnly, Target::Cancel};
        // op.a % 3 picks the format and op.b % 7 the target, three times in seven an ordinary one.
        const Target target = targets[op.b % std::size(targets)];
        const QString file = "ex" + QString::number(steps_) + extensions[format];
        const QString name = Path(target == Target::ReadOnly ? "locked/" + file : file);
        const QString notSaved = "File could not be saved";
        // Without a table, the two messages are expected and no dialog is queued.
        if (!model_.open) {
            Expect("Note", "First open a file to edit, and then you can save to an export file.");
            Expect("Problem", notSaved);
            Form().ToolButton2Click();
            return;
        }
        if (target == Target::Cancel) {
            answers_.push_back(CancelDialog());
            Expect("Problem", notSaved);
            Form().ToolButton2Click();
            return;
        }
        // The first file chooser is answered with taken.csv, which must be refused; a second
        // chooser then gets the real name.
        if (target == Target::Existing) {
            answers_.push_back(Choose(Path("taken.csv")));
            Expect("Problem", "Cannot use existing file name.  Select a new file name.");
        }
        answers_.push_back([this, name, target](QDialog& dialog) {
            // The drive type is set while the chooser is answered, so it is in place when the form
            // checks the chosen target.
            facts_.targetDriveType = target == Target::RamDisk ? DRIVE_RAMDISK : DRIVE_FIXED;
            return Choose(name)(dialog);
        });
        Expect("Note:", "We will now create a new unique export file ...  \r\n Your original file will not be altered. ");
        const std::optional<std::pair<int, int>> overlong = model_.OverlongField();
        const bool fails = overlong || target == Target::RamDisk || target == Target::ReadOnly;
        // An overlong field is reported before any target problem; the message gives the row index
        // (labels are row 0) and the 1-based column.
        if (overlong) {
            Expect("Problem in data!", QString("The cell in row %1, column %2 is too long to be read back: its field "
                                               "would hold more than 65352 characters.  Cannot save file.")
                                           .arg(overlong->second)
                                           .arg(overlong->first));
        } else if (target == Target::RamDisk) {
            Expect("Problem", "The file " + name + " could not be written: it lies on a RAM disk, a network drive or "
                                                   "a CD, and such a drive is not used for exports");
        } else if (target == Target::ReadOnly) {
            Expect("Problem", "The file " + name + " could not be written: Permission denied");
        }
        if (fails) {
            // After a failure the form is expected to ask for a file again; that chooser is
            // cancelled with the drive type restored, and the failure message follows.
            answers_.push_back([this](QDialog& dialog) {
                facts_.targetDriveType = DRIVE_FIXED;
                return CancelDialog()(dialog);
            });
            Expect("Problem", notSaved);
        } else if (format != 0) {
            Expect("Files saved", QString(format == 1 ? "HTML" : "XML")
                                      + " and (BCSV) backup files have been created ... \r\n\r\nThe backup (BCSV) "
                                        "file is currently loaded in the viewer");
        }
        {
            // Root ignores permission bits, so only for the ReadOnly target the write runs under
            // another file-system user id, and id 0 is restored afterward.
            const bool root = geteuid() == 0 && target == Target::ReadOnly;
            if (root)
                setfsuid(65534);
            Form().ToolButton2Click();
            if (root)
                setfsuid(0);
        }
        facts_.targetDriveType = DRIVE_FIXED;
        if (fails) {
            // A failed export must leave no file at the chosen name.
            if (QFile::exists(name))
                Fail("a failed export left " + name.toStdString());
            return;
        }
        ReadBack(name, format);
    }

    void ReadBack(const QString& name, int format)
    {
        const FileEncoding encoding = model_.ExportEncoding();
        const QByteArray bytes = QByteArray::fromStdString(ReadBytes(name));
        QString backup = name;
        // A comma export must turn the light off; an HTML or XML export is checked through the
        // BCSV backup beside it, so ex5.html is checked through ex5.BCSV.
        if (format == 0) {
            if (Yellow())
                Fail("the light is yellow after a comma export");
            CompareCommaFile(name, encoding);
        } else {
            backup = name.left(name.lastIndexOf('.')) + ".BCSV";
            CompareCommaFile(backup, encoding);
            if (format == 1)
                CompareHtml(bytes, encoding);
            else
                CompareXml(bytes);
        }
        // A successful export becomes the new saved state, and its comma file with these rows is
        // what Reopen opens.
        model_.saved = model_.rows;
        model_.lastCsv = backup;
        model_.lastCsvRows = model_.rows;
    }

    void CompareCommaFile(const QString& path, FileEncoding encoding)
    {
        TCommaFile file;
        // The file is read with the program's own comma reader; a refused file fails with the
        // reader's message.
        if (!file.LoadFromFile(QFile::encodeName(path).toStdString(), false)) {
            Fail(path.toStdString() + " does not read back: " + file.Message);
            return;
        }
        Table read;
        for (int r = 0; r < file.Rows->Count; ++r) {
            TCommaFileColumns& cells = *file.Rows->Get(r)->Columns;
            read.emplace_back();
            for (int c = 0; c < cells.Count; ++c)
                read.back() << Decode(QByteArray::fromStdString(cells.Get(c)->Text), encoding);
        }
        CompareTables(path.toStdString(), read, model_.rows);
    }

    void CompareHtml(const QByteArray& page, FileEncoding encoding)
    {
        HtmlTableReader reader;
        if (!reader.Read(page)) {
            Fail("the HTML page does not parse: " + reader.Error().toStdString());
            return;
        }
        // The page's declared encoding must match the encoding the export should use.
        if (reader.LabelledUtf8() != (encoding == FileEncoding::Utf8))
            Fail("the HTML page's encoding label is wrong");
        CompareTables("the HTML page", reader.Rows(), model_.rows);
    }

    // Depth 1 is the root, depth 2 a record and depth 3 a field; readElementText consumes the
    // field's end tag, so depth is lowered at once. Element names are not checked, and the label
    // row is absent.
    void CompareXml(const QByteArray& document)
    {
        QXmlStreamReader reader(document);
        reader.setNamespaceProcessing(true);
        Table read;
        int depth = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                ++depth;
                if (depth == 2)
                    read.emplace_back();
                if (depth == 3) {
                    read.back() << reader.readElementText();
                    --depth;
                }
            } else if (reader.isEndElement()) {
                --depth;
            }
        }
        if (reader.hasError()) {
            Fail("the XML document does not parse: " + reader.errorString().toStdString());
            return;
        }
        const Table records(model_.rows.begin() + 1, model_.rows.end());
        CompareTables("the XML document", read, records);
    }

    // Reports only the first difference: the row count, then a row's cell count, then the first
    // cell that differs.
    void CompareTables(const std::string& what, const Table& read, const Table& expected)
    {
        if (read.size() != expected.size()) {
            Fail(what + " holds " + std::to_string(read.size()) + " rows, not " + std::to_string(expected.size()));
            return;
        }
        for (std::size_t r = 0; r < read.size(); ++r) {
            if (read[r].size() != expected[r].size()) {
                Fail(what + " row " + std::to_string(r) + " holds " + std::to_string(read[r].size()) + " cells");
                return;
            }
            for (int c = 0; c < read[r].size(); ++c)
                if (read[r][c] != expected[r][c])
                    return Fail(what + " row " + std::to_string(r) + " cell " + std::to_string(c) + " holds "
                                + Show(read[r][c]) + ", not " + Show(expected[r][c]));
        }
    }

    void Reopen()
    {
        // Without an earlier export there is nothing to reopen and the step does nothing.
        if (model_.lastCsv.isEmpty())
            return;
        const QByteArray bytes = QByteArray::fromStdString(ReadBytes(model_.lastCsv));
        // The reopened file is answered as having labels, and its encoding is judged from its
        // bytes.
        OpenFile(model_.lastCsv, model_.lastCsvRows, true, IsUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Latin1);
    }

    void Close()
    {
        if (!model_.open)
            return;
        // The save question is expected only while the light is yellow; after closing, the form's
        // file-open flag must be clear.
        ExpectSaveQuestionIfYellow();
        Form().CloseCurrent1Click();
        model_.open = false;
    }

    // ---- The checks after every operation ----

    void CheckWindow()
    {
        if (!unexpected_.isEmpty())
            Fail("unexpected dialog: " + unexpected_.toStdString());
        // Queued answers that were never used mean that dialogs did not come; both queues are then
        // emptied so none carries into the next step.
        if (!answers_.empty())
            Fail(std::to_string(answers_.size()) + " dialog(s) that should have come did not");
        answers_.clear();
        questionAnswers_.clear();
        MessageList shown;
        for (const ShownMessage& m : ShownMessages())
            shown.emplace_back(m.title, m.text);
        // The messages are compared in order and count, so a missing, extra or reordered message
        // fails.
        if (shown != expected_) {
            std::string text = "messages shown:";
            for (const Message& m : shown)
                text += " [" + m.first.toStdString() + ": " + Show(m.second) + "]";
            text += "; expected:";
            for (const Message& m : expected_)
                text += " [" + m.first.toStdString() + ": " + Show(m.second) + "]";
            Fail(text);
        }
        // With no table open only the flag is checked, and the grid and light are not.
        if (Form().FileOpen != model_.open)
            return Fail(std::string("the file-open flag is ") + (Form().FileOpen ? "set" : "clear"));
        if (!model_.open)
            return;
        CheckGrid();
        // Called after the grid check, so editorStart_ is taken from the model of this step for
        // the next one.
        FollowCursor();
        // Only one direction is checked: a changed grid must show yellow, but a yellow light over
        // an unchanged grid is not flagged.
        if (model_.rows != model_.saved && !Yellow())
            Fail("the light is green although the grid differs from what was last opened or exported");
    }

    // The cell editor loads the text of each cell it arrives at; a line break typed later
    // puts that text back.
    void FollowCursor()
    {
        const std::pair<int, int> at{Grid().Col(), Grid().Row()};
        if (at == editorAt_)
            return;
        editorAt_ = at;
        // The record column and positions outside the table give an empty loaded text.
        const bool inTable = at.second >= 0 && at.second < int(model_.rows.size()) && at.first >= 1
                             && at.first <= model_.Columns();
        editorStart_ = inTable ? model_.rows[std::size_t(at.second)][at.first - 1] : QString();
    }

    void CheckGrid()
    {
        const int rows = int(model_.rows.size());
        // The grid has one column more than the model: column 0 is titled RECORD # and numbers the
        // data rows from 1.
        const int cols = model_.Columns() + 1;
        if (Grid().RowCount() != rows || Grid().ColCount() != cols)
            return Fail("the grid has " + std::to_string(Grid().RowCount()) + " x " + std::to_string(Grid().ColCount())
                        + " cells, not " + std::to_string(rows) + " x " + std::to_string(cols));
        if (Grid().Cells(0, 0) != "RECORD #")
            Fail("the record column's title is " + Show(Grid().Cells(0, 0)));
        for (int r = 0; r < rows; ++r) {
            if (r > 0 && Grid().Cells(0, r) != QString::number(r))
                return Fail("row " + std::to_string(r) + " has the record number " + Show(Grid().Cells(0, r)));
            for (int c = 1; c < cols; ++c)
                if (Grid().Cells(c, r) != model_.rows[std::size_t(r)][c - 1])
                    return Fail("grid cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds "
                                + Show(Grid().Cells(c, r)) + ", not " + Show(model_.rows[std::size_t(r)][c - 1]));
        }
    }

    std::unique_ptr<ScopedModalHandler> handler_;

    TableModel model_;
    // Grid coordinates (column, row); {-1, -1} means not yet known.
    std::pair<int, int> editorAt_{-1, -1};  // the cell the editor last arrived at, and its text then
    QString editorStart_;
    // Counts steps since construction and is never reset, so file names stay unique.
    int steps_ = 0;
    std::deque<DialogAnswer> answers_;
    // Answers for confirm questions, used apart from answers_ because Answer picks these dialogs
    // by object name.
    std::deque<bool> questionAnswers_;
    MessageList expected_;
    QString unexpected_;
    std::string failure_;
};
