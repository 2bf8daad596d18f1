#include "platform/TSourceView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Left padding in pixels, used by drawing, hit testing and the horizontal scroll range alike.
constexpr int Margin = 2;
// Lines longer than this are decoded only around the part that is on screen.
constexpr qsizetype LongLine = 4096;

} // namespace

TSourceView::TSourceView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    Clear();
}

// Prefix "a\r\nb\nc" becomes prefixLines_ {"a", "b"} and prefixTail_ "c"; the tail has no break,
// so it shares a line with the first byte line.
void TSourceView::SetText(const QString& prefix, std::shared_ptr<const std::string> bytes, TextEncoding encoding)
{
    prefix_ = prefix;
    // A null pointer becomes an empty string, so every later dereference of bytes_ is valid.
    bytes_ = bytes ? std::move(bytes) : std::make_shared<const std::string>();
    encoding_ = encoding;
    prefixLines_.clear();
    qsizetype from = 0;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const QChar c = prefix[i];
        if (c != u'\r' && c != u'\n')
            continue;
        prefixLines_.push_back(prefix.mid(from, i - from));
        // CR LF ends one line, not two; the LF is skipped so the next line starts after it.
        if (c == u'\r' && i + 1 < prefix.size() && prefix[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    prefixTail_ = prefix.mid(from);
    // Runs after encoding_ is set, since the checkpoints exist only for UTF-8.
    BuildLineIndex();
    // Positions from the previous text mean nothing in the new one, so the selection, the anchor
    // and the colouring all start over.
    selStart_ = selLength_ = anchor_ = 0;
    colouredStart_ = colouredLength_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void TSourceView::Clear()
{
    SetText(QString(), nullptr, Utf8);
}

// One pass over the bytes: memchr finds the next LF and the next CR, whichever comes first
// ends the line (a CR directly followed by an LF ends it once). For UTF-8 the characters of
// each stretch of CheckpointStride bytes are counted as soon as the search has passed it,
// while its bytes are still in the cache, so a position anywhere in the text is known
// without a second pass over all of it.
void TSourceView::BuildLineIndex()
{
    lineStarts_.clear();
    checkpoints_.clear();
    longestLine_ = 0;
    const char* const begin = bytes_->data();
    // Line starts are stored as quint32, so the line search stops at UINT32_MAX bytes.
    const char* const end = begin + std::min<std::size_t>(bytes_->size(), UINT32_MAX);
    // Reserves room for a guessed line length of 64 bytes.
    lineStarts_.reserve(std::size_t(end - begin) / 64 + 1);
    qint64 position = 0;
    std::size_t counted = 0;  // the characters of the bytes before this offset are in position
    auto countUpTo = [&](std::size_t offset) {
        // Adds one checkpoint for each whole stretch lying before offset; the checkpoint holds the
        // characters before the stretch's start. With offset 40000, checkpoints are pushed for the
        // stretches at 0 and 16384, and counted ends at 32768.
        for (; encoding_ == Utf8 && counted + CheckpointStride <= offset; counted += CheckpointStride) {
            checkpoints_.push_back(position);
            position += DecodedLength(std::string_view(begin + counted, CheckpointStride), encoding_);
        }
    };
    // Returns end when the character no longer occurs, which is what ends the loop below.
    auto find = [end](const char* from, char c) {
        const void* hit = std::memchr(from, c, std::size_t(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    lineStarts_.push_back(0);
    const char* nextLf = find(begin, '\n');
    const char* nextCr = find(begin, '\r');
    const char* lineStart = begin;
    while (nextLf != end || nextCr != end) {
        const char* brk = std::min(nextLf, nextCr);
        const char* after = brk + 1;
        // A CR followed by LF is one break, so the next line starts after both.
        if (brk == nextCr && after < end && *after == '\n')
            ++after;
        // Tracked in bytes and capped at INT_MAX; UpdateScrollBars turns it into a pixel width.
        longestLine_ = std::max(longestLine_, int(std::min<qsizetype>(brk - lineStart, INT_MAX)));
        lineStarts_.push_back(quint32(after - begin));
        countUpTo(std::size_t(after - begin));
        lineStart = after;
        // Only the search whose hit was used, or was passed by a CR LF, runs again, so each byte
        // is scanned once per character.
        if (nextLf < after)
            nextLf = find(after, '\n');
        if (nextCr < after)
            nextCr = find(after, '\r');
    }
    // The last line has no break after it and runs to the end of the scanned bytes.
    longestLine_ = std::max(longestLine_, int(std::min<qsizetype>(end - lineStart, INT_MAX)));
    countUpTo(bytes_->size());
    // A last checkpoint for the partial stretch means any byte up to the size has a checkpoint.
    // With 40000 bytes there are entries for 0, 16384 and 32768, and byte 40000 falls in stretch
    // 2.
    checkpoints_.push_back(position);
    const std::string_view rest(begin + counted, bytes_->size() - counted);
    // Latin-1 has one character per byte; otherwise the total is the last checkpoint plus the
    // bytes after counted.
    bytesLength_ = encoding_ == Latin1 ? qint64(bytes_->size()) : position + DecodedLength(rest, encoding_);
}

// The position of a character of the bytes part, prefix excluded, from the byte it starts at.
qint64 TSourceView::BytesPosition(qsizetype byte) const
{
    if (encoding_ == Latin1)
        return byte;
    // Decodes at most one stretch: byte 20000 uses checkpoint 1 (byte 16384) and decodes only the
    // 3616 bytes after it.
    const std::size_t stretch = std::size_t(byte) / CheckpointStride;
    const std::size_t from = stretch * CheckpointStride;
    return checkpoints_[stretch] + DecodedLength(std::string_view(bytes_->data() + from, std::size_t(byte) - from), encoding_);
}

// The byte where the character holding a position of the bytes part starts.
qsizetype TSourceView::ByteOfBytesPosition(qint64 position) const
{
    if (encoding_ == Latin1)
        return std::clamp<qsizetype>(position, 0, qsizetype(bytes_->size()));
    // The first checkpoint is 0 and the position is raised to at least 0, so upper_bound never
    // returns begin and stretch is the last stretch starting at or before the position.
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), std::max<qint64>(position, 0));
    const std::size_t stretch = std::size_t(after - checkpoints_.begin()) - 1;
    const std::size_t from = stretch * CheckpointStride;
    const std::string_view rest(bytes_->data() + from, bytes_->size() - from);
    return qsizetype(from) + ByteOfPosition(rest, position - checkpoints_[stretch], encoding_);
}

int TSourceView::ByteLineCount() const
{
    return int(lineStarts_.size());
}

qsizetype TSourceView::ByteLineStart(int line) const
{
    return qsizetype(lineStarts_[std::size_t(line)]);
}

qsizetype TSourceView::ByteLineEnd(int line) const
{
    // Only lines followed by another line end in a break; the last line runs to the end of the
    // bytes.
    qsizetype end = line + 1 < ByteLineCount() ? ByteLineStart(line + 1) : qsizetype(bytes_->size());
    if (line + 1 < ByteLineCount()) {
        const char* data = bytes_->data();
        if (end > ByteLineStart(line) && data[end - 1] == '\n')
            --end;
        if (end > ByteLineStart(line) && data[end - 1] == '\r')
            --end;
    }
    return end;
}

TSourceView::LineSpan TSourceView::SpanOfLine(int line) const
{
    const int prefixLines = int(prefixLines_.size());
    // A prefix line's start is the sum of the earlier lines' lengths and breaks, with CR LF
    // counting two; this walk is linear in the number of prefix lines.
    if (line < prefixLines) {
        qsizetype at = 0;
        for (int i = 0; i < line; ++i) {
            at += prefixLines_[std::size_t(i)].size();
            at += (prefix_[at] == u'\r' && at + 1 < prefix_.size() && prefix_[at + 1] == u'\n') ? 2 : 1;
        }
        return {int(at), int(prefixLines_[std::size_t(line)].size())};
    }
    const int byteLine = line - prefixLines;
    const int tail = byteLine == 0 ? int(prefixTail_.size()) : 0;
    const qint64 from = BytesPosition(ByteLineStart(byteLine));
    const qint64 length = BytesPosition(ByteLineEnd(byteLine)) - from;
    return {int(prefix_.size() - tail + from), int(length) + tail};
}

QString TSourceView::LineText(int line) const
{
    const int prefixLines = int(prefixLines_.size());
    if (line < prefixLines)
        return prefixLines_[std::size_t(line)];
    const int byteLine = line - prefixLines;
    const qsizetype from = ByteLineStart(byteLine);
    const QString text = DecodeText(std::string_view(bytes_->data() + from, std::size_t(ByteLineEnd(byteLine) - from)),
                                    encoding_);
    return byteLine == 0 ? prefixTail_ + text : text;
}

// Up to `count` characters of a line from its character `first` on, decoding only the bytes
// they take (at most four a character).
QString TSourceView::LinePart(int line, int first, int count) const
{
    const int prefixLines = int(prefixLines_.size());
    if (line < prefixLines)
        return prefixLines_[std::size_t(line)].mid(first, count);
    const int byteLine = line - prefixLines;
    const QString tail = byteLine == 0 ? prefixTail_ : QString();
    const qsizetype lineFrom = ByteLineStart(byteLine);
    const qsizetype lineEnd = ByteLineEnd(byteLine);
    // Characters of the tail come first; only the rest of first reaches into the bytes.
    const qint64 skipped = std::max<qint64>(0, first - tail.size());
    const qsizetype from = std::clamp(ByteOfBytesPosition(BytesPosition(lineFrom) + skipped), lineFrom, lineEnd);
    // Four bytes per character is enough room for count characters, so decoding stops well before
    // the end of a long line.
    const qsizetype to = std::min(lineEnd, from + qsizetype(count) * 4);
    const QString text = DecodeText(std::string_view(bytes_->data() + from, std::size_t(to - from)), encoding_);
    // For first 1, tail "cd" and count 3, this gives "d" and then the decoded text, cut to 3
    // characters.
    return (tail.mid(first) + text).left(count);
}

int TSourceView::LineCount() const
{
    return int(prefixLines_.size()) + ByteLineCount();
}

int TSourceView::LineOfPosition(int position) const
{
    int low = 0;
    int high = LineCount() - 1;
    while (low < high) {
        // Rounding the middle up keeps the loop moving when high is low + 1. The result is the
        // last line starting at or before the position, so a position on a line break belongs to
        // its line.
        const int middle = (low + high + 1) / 2;
        if (SpanOfLine(middle).start <= position)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int TSourceView::TextLength() const
{
    // The total is kept in qint64 and capped, because positions elsewhere are int.
    return int(std::min<qint64>(prefix_.size() + bytesLength_, INT_MAX));
}

int TSourceView::PositionOfByte(qsizetype byteOffset) const
{
    byteOffset = std::clamp<qsizetype>(byteOffset, 0, qsizetype(bytes_->size()));
    return int(std::min<qint64>(prefix_.size() + BytesPosition(byteOffset), INT_MAX));
}

int TSourceView::SelStart() const
{
    return selStart_;
}

void TSourceView::SetSelStart(int position)
{
    // The anchor moves with the start, so a later Shift-click extends from here.
    selStart_ = std::clamp(position, 0, TextLength());
    selLength_ = 0;
    anchor_ = selStart_;
    ScrollToLine(LineOfPosition(selStart_));
    viewport()->update();
}

int TSourceView::SelLength() const
{
    return selLength_;
}

void TSourceView::SetSelLength(int length)
{
    // Bounded by the characters after the start; a negative length becomes 0.
    selLength_ = std::clamp(length, 0, TextLength() - selStart_);
    viewport()->update();
}

void TSourceView::SetSelectionColor(const QColor& color)
{
    // Copies the selection's range, so later selection changes leave the coloured range where it
    // was.
    colouredStart_ = selStart_;
    colouredLength_ = selLength_;
    colouredWith_ = color;
    viewport()->update();
}

QColor TSourceView::ColorAt(int position) const
{
    // The range is half-open: its end position is not coloured.
    if (position >= colouredStart_ && position < colouredStart_ + colouredLength_)
        return colouredWith_;
    return palette().color(QPalette::Text);
}

QString TSourceView::Text() const
{
    return prefix_ + DecodeText(*bytes_, encoding_);
}

QString TSourceView::SelectedText() const
{
    if (selLength_ == 0)
        return QString();
    // Decode only the lines the selection touches.
    const int first = LineOfPosition(selStart_);
    // Uses the last selected character, not the position after it, so a selection ending at a
    // line's start does not pull in that line.
    const int last = LineOfPosition(selStart_ + selLength_ - 1);
    const int prefixLines = int(prefixLines_.size());
    const LineSpan firstSpan = SpanOfLine(first);
    QString text;
    if (first < prefixLines) {
        // Starts at the first line's start and keeps the rest of the prefix, tail included; the
        // bytes are added from offset 0 up to the start of the line after the last one.
        text = prefix_.mid(firstSpan.start);
        if (last >= prefixLines)
            text += DecodeText(std::string_view(bytes_->data(), std::size_t(ByteLineCount() > last - prefixLines + 1
                                                                                 ? ByteLineStart(last - prefixLines + 1)
                                                                                 : qsizetype(bytes_->size()))),
                               encoding_);
    } else {
        const qsizetype from = ByteLineStart(first - prefixLines);
        const qsizetype to = last - prefixLines + 1 < ByteLineCount() ? ByteLineStart(last - prefixLines + 1)
                                                                      : qsizetype(bytes_->size());
        text = (first == prefixLines ? prefixTail_ : QString())
               + DecodeText(std::string_view(bytes_->data() + from, std::size_t(to - from)), encoding_);
    }
    // The decoded block starts at the first line's start, so the selection is cut out relative to
    // it.
    return text.mid(selStart_ - firstSpan.start, selLength_);
}

void TSourceView::CopyToClipboard() const
{
    // An empty selection leaves the clipboard as it was.
    if (selLength_ > 0)
        QApplication::clipboard()->setText(SelectedText());
}

int TSourceView::LineHeight() const
{
    // Kept at least 1 because it is divided by elsewhere.
    return std::max(1, fontMetrics().lineSpacing());
}

void TSourceView::UpdateScrollBars()
{
    const int visible = std::max(1, viewport()->height() / LineHeight());
    // The range is in lines, so the last page can be shown full.
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    // longestLine_ counts bytes; one character is added so the block for a selected break fits,
    // and the range is capped at INT_MAX / 2.
    const qint64 width = qint64(longestLine_ + 1) * fontMetrics().averageCharWidth() + 2 * Margin;
    horizontalScrollBar()->setRange(0, int(std::clamp<qint64>(width - viewport()->width(), 0, INT_MAX / 2)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 4);
}

void TSourceView::ScrollToLine(int line)
{
    QScrollBar* bar = verticalScrollBar();
    const int visible = std::max(1, viewport()->height() / LineHeight());
    // Scrolls only when the line is off screen, then puts it in the middle of the page; the
    // horizontal bar always goes back to the left.
    if (line < bar->value() || line >= bar->value() + visible)
        bar->setValue(std::max(0, line - visible / 2));
    horizontalScrollBar()->setValue(0);
}

void TSourceView::DrawLine(QPainter& painter, int line, int y) const
{
    const LineSpan span = SpanOfLine(line);
    const QFontMetrics metrics = fontMetrics();
    const int average = std::max(1, metrics.averageCharWidth());
    const int scrolled = horizontalScrollBar()->value();
    QString text;
    int first = 0;  // index in the line of the first character drawn
    int x = Margin - scrolled;
    if (span.length > LongLine) {
        // On a long line only the visible characters are decoded, assuming average width: scrolled
        // 1005 with average 10 gives first 100 and x = 2 - 5 = -3.
        first = std::clamp(scrolled / average, 0, span.length);
        text = LinePart(line, first, viewport()->width() / average + 2);
        x = Margin - (scrolled - first * average);
    } else {
        text = LineText(line);
    }
    const int baseline = y + metrics.ascent();
    // Draw in runs of equal colouring: before, inside and after the selection.
    const int selFrom = std::clamp(selStart_ - span.start - first, 0, int(text.size()));
    const int selTo = std::clamp(selStart_ + selLength_ - span.start - first, 0, int(text.size()));
    const int bounds[] = {0, selFrom, selTo, int(text.size())};
    for (int run = 0; run < 3; ++run) {
        const QString part = text.mid(bounds[run], bounds[run + 1] - bounds[run]);
        if (part.isEmpty())
            continue;
        const int width = metrics.horizontalAdvance(part);
        if (run == 1) {
            QColor back = palette().color(QPalette::Highlight);
            // The translucent highlight keeps the text colour readable over the selection.
            back.setAlpha(90);
            painter.fillRect(QRect(x, y, width, LineHeight()), back);
        }
        // The colouring of a range may differ from the current selection; colour by position.
        const int position = span.start + first + bounds[run];
        const bool coloured = position < colouredStart_ + colouredLength_ && position + part.size() > colouredStart_;
        // A run partly inside the coloured range is drawn one character at a time, each with its
        // own colour.
        if (coloured && (position < colouredStart_ || position + part.size() > colouredStart_ + colouredLength_)) {
            // Mixed run: draw character by character.
            int cx = x;
            for (int i = 0; i < part.size(); ++i) {
                painter.setPen(ColorAt(position + i));
                painter.drawText(cx, baseline, QString(part[i]));
                cx += metrics.horizontalAdvance(part[i]);
            }
        } else {
            painter.setPen(coloured ? colouredWith_ : palette().color(QPalette::Text));
            painter.drawText(x, baseline, part);
        }
        x += width;
    }
    // A selected line break shows as a small block after the text.
    if (selStart_ + selLength_ > span.start + span.length && selStart_ <= span.start + span.length
        && line + 1 < LineCount()) {
        QColor back = palette().color(QPalette::Highlight);
        back.setAlpha(90);
        painter.fillRect(QRect(x, y, average, LineHeight()), back);
    }
}

void TSourceView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    const int height = LineHeight();
    const int first = verticalScrollBar()->value();
    // One extra line covers a line cut off at the bottom; the index stays below LineCount.
    const int last = std::min(LineCount() - 1, first + viewport()->height() / height + 1);
    for (int line = first, y = 0; line <= last; ++line, y += height)
        DrawLine(painter, line, y);
}

void TSourceView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TSourceView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selStart_ = 0;
        selLength_ = TextLength();
        viewport()->update();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

int TSourceView::PositionAt(const QPoint& point) const
{
    const int line = std::clamp(verticalScrollBar()->value() + point.y() / LineHeight(), 0, LineCount() - 1);
    const LineSpan span = SpanOfLine(line);
    const int x = point.x() - Margin + horizontalScrollBar()->value();
    const QFontMetrics metrics = fontMetrics();
    // Uses the same average-width layout as DrawLine for long lines, so a click lands on the drawn
    // character.
    if (span.length > LongLine)
        return span.start + std::clamp(x / std::max(1, metrics.averageCharWidth()), 0, span.length);
    const QString text = LineText(line);
    int low = 0;
    int high = int(text.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        // Finds the first character whose middle lies at or right of x, so a click on a
        // character's left half goes before it and its right half after it.
        if (metrics.horizontalAdvance(text.left(middle + 1)) - metrics.horizontalAdvance(text[middle]) / 2 < x)
            low = middle + 1;
        else
            high = middle;
    }
    return span.start + low;
}

void TSourceView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int position = PositionAt(event->position().toPoint());
    // With Shift held the old anchor stays, and the click extends the selection from it.
    if (!(event->modifiers() & Qt::ShiftModifier))
        anchor_ = position;
    selStart_ = std::min(anchor_, position);
    selLength_ = std::abs(position - anchor_);
    viewport()->update();
}

void TSourceView::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag with the left button held changes the selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int position = PositionAt(event->position().toPoint());
    selStart_ = std::min(anchor_, position);
    selLength_ = std::abs(position - anchor_);
    viewport()->update();
}

void TSourceView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Line height and character width follow the font, and so do both scroll ranges.
    if (event->type() == QEvent::FontChange)
        UpdateScrollBars();
}
