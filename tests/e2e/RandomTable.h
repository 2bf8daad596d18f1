#pragma once
// Tables of random size and content from a fixed seed, made of the texts that trouble writers
// and readers: quotes alone and doubled, commas, blanks at either end, tabs, markup and entity
// look-alikes, characters of two, three and four bytes in UTF-8, empty cells and long cells.
// Never a line feed, a carriage return or a backspace, which every export refuses.

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

// Row 0 holds the column labels; every row has the same number of cells.
using Table = std::vector<QStringList>;

class RandomTable {
public:
    explicit RandomTable(unsigned seed)
        : random_(seed)
    {
    }

    // At least one record, so that the labels question is asked when the file is opened again.
    Table Make(int maxRecords, int maxColumns)
    {
        const int records = Between(1, maxRecords);
        const int columns = Between(1, maxColumns);
        Table table(std::size_t(records) + 1);
        for (std::size_t r = 0; r < table.size(); ++r)
            for (int c = 0; c < columns; ++c)
                table[r] << (r == 0 ? Label() : Cell());
        return table;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Labels are never long: they become XML element names, and Qt's XML reader refuses
    // names of more than 4096 characters (expat reads them).
    QString Label() { return Between(0, 5) == 0 ? QString() : Pieces(Between(1, 8)); }

    QString Cell()
    {
        switch (Between(0, 19)) {
        case 0:
        case 1:
        case 2: return QString();
        // Some thousands of characters; in UTF-8 with doubled quotes still well within the
        // longest field the reader takes.
        case 3: return Pieces(Between(500, 2500));
        default: return Pieces(Between(1, 8));
        }
    }

    QString Pieces(int count)
    {
        static const QStringList pieces{
            "a", "Z", "7", "-1.5", " ", "  ", "\"", "\"\"", ",", ", ", "\",\"", "\t", "'", ";",
            "<", ">", "&", "&amp;", "&lt;", "<TD>", "</TR>", "]]>", "<!--", "=", "%",
            QString::fromUtf8("é"), QString::fromUtf8("ß"), QString::fromUtf8("Ünïcödé"),
            QString::fromUtf8("€"), QString::fromUtf8("漢字"), QString::fromUtf8("Ω"),
            QString::fromUtf8("😀"), QString::fromUtf8("𝄞"),
        };
        QString text;
        for (int i = 0; i < count; ++i)
            text += pieces[Between(0, int(pieces.size()) - 1)];
        return text;
    }

    std::mt19937 random_;
};
