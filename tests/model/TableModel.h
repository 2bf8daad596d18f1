#pragma once
// What the window should show, kept apart from the program's own code: the table as rows of
// texts (row 0 the labels), the table as it was last opened or exported, and the rules by
// which a text ends up in a cell or a file.

#include <QString>
#include <QStringList>
#include <QStringDecoder>

#include <optional>
#include <random>
#include <string>
#include <vector>

using Table = std::vector<QStringList>;

// The longest text a cell holds, in characters (a character beyond U+FFFF counts once).
inline constexpr int kCellCharacters = 10000;
// The most bytes the reader takes between a field's quotes, a doubled quote counting two.
inline constexpr std::size_t kFieldBytes = 65352;

enum class FileEncoding { Utf8, Latin1 };

struct TableModel {
    bool open = false;
    Table rows;
    Table saved;  // the grid when it was last opened, created or exported
    FileEncoding own = FileEncoding::Utf8;
    QString lastCsv;  // the last comma file exported, and what it holds
    Table lastCsvRows;

    int Columns() const { return rows.empty() ? 0 : int(rows.front().size()); }

    // The column whose label equals the text, ignoring case; 0 when there is none.
    int ColumnLabelled(const QString& label) const
    {
        for (int c = 0; c < Columns(); ++c)
            if (rows.front()[c].toUpper() == label.toUpper())
                return c + 1;
        return 0;
    }

    bool FitsLatin1() const
    {
        for (const QStringList& row : rows)
            for (const QString& cell : row)
                for (const QChar ch : cell)
                    if (ch.unicode() > 0xFF)
                        return false;
        return true;
    }

    // A comma or HTML export: the file's own encoding while every cell fits it.
    FileEncoding ExportEncoding() const
    {
        return own == FileEncoding::Latin1 && FitsLatin1() ? FileEncoding::Latin1 : FileEncoding::Utf8;
    }

    // The first cell, row by row, whose comma field would hold more bytes than the reader takes.
    std::optional<std::pair<int, int>> OverlongField() const
    {
        const FileEncoding encoding = ExportEncoding();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < Columns(); ++c) {
                const QString& text = rows[r][c];
                const std::size_t bytes = std::size_t(encoding == FileEncoding::Utf8 ? text.toUtf8().size()
                                                                                     : text.toLatin1().size());
                if (bytes + std::size_t(text.count('"')) > kFieldBytes)
                    return std::make_pair(c + 1, int(r));
            }
        }
        return std::nullopt;
    }
};

inline QString Decode(const QByteArray& bytes, FileEncoding encoding)
{
    return encoding == FileEncoding::Utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

inline QByteArray Encode(const QString& text, FileEncoding encoding)
{
    return encoding == FileEncoding::Utf8 ? text.toUtf8() : text.toLatin1();
}

inline bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

inline int Characters(const QString& text)
{
    return int(text.toUcs4().size());
}

inline QString FirstCharacters(const QString& text, int n)
{
    const QList<uint> codes = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), std::min<qsizetype>(n, codes.size()));
}

// Texts of the kinds users put into cells.
enum class TextKind { Ascii, Latin1, BeyondLatin1, Longest, TooLong, LineBreak, Empty, Count };

inline QString MakeText(TextKind kind, std::uint32_t seed)
{
    static const char* const ascii[] = {"Ann", "say \"hi\"", " Oslo, N ", "a<b & c>d", "42", "x,y"};
    static const char* const latin1[] = {"Café", "Straße", "Ærø", "naïve ü", "¿Qué?"};
    static const char* const wide[] = {"€uro Ω", "日本", "Ω", "😀 smile", "Łódź"};
    std::mt19937 random(seed);
    const auto pick = [&](const auto& list) { return QString::fromUtf8(list[random() % std::size(list)]); };
    switch (kind) {
    case TextKind::Ascii: return pick(ascii);
    case TextKind::Latin1: return pick(latin1);
    case TextKind::BeyondLatin1: return pick(wide);
    case TextKind::Longest: return QString(kCellCharacters, QChar(u'é'));
    case TextKind::TooLong: return QString(kCellCharacters, QChar('q')) + "Z";
    case TextKind::LineBreak: return pick(ascii) + (random() % 2 ? "\n" : "\r\n") + "b";
    case TextKind::Empty:
    case TextKind::Count: break;
    }
    return QString();
}

// A comma-delimited file of the table, in the encoding, with the line end after every row.
inline QByteArray CommaFileOf(const Table& table, FileEncoding encoding, const QByteArray& lineEnd)
{
    QByteArray bytes;
    for (const QStringList& row : table) {
        for (int c = 0; c < row.size(); ++c) {
            QString field = row[c];
            field.replace("\"", "\"\"");
            bytes += (c ? ",\"" : "\"") + Encode(field, encoding) + "\"";
        }
        bytes += lineEnd;
    }
    return bytes;
}
