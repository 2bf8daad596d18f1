#pragma once
// Puts the texts of an export into bytes: counts them when it has no buffer, writes them into
// its buffer when it has one, so that the measuring and the filling pass run the same code.

#include "export/ExportRefusalScan.h"
#include "export/ExportText.h"
#include "platform/TGridCellView.h"

#include <QStringView>
#include <cstring>
#include <string_view>

// How a cell's text is put into the export: as it stands, with its double quotes doubled,
// or with "&", "<" and ">" written as character references. XmlMarkup is Markup for a
// document that XML readers must accept: a character that XML cannot hold at all (a control
// character other than tab, U+FFFE, U+FFFF) becomes U+FFFD, as a lone surrogate does.
enum class ExportEscape { None, DoubleQuotes, Markup, XmlMarkup };

class ExportByteSink {
public:
    explicit ExportByteSink(ExportEncoding encoding, char* buffer = nullptr, ExportRefusalScan* scan = nullptr);

    std::size_t Size() const { return size_; }
    ExportEncoding Encoding() const { return encoding_; }
    // False when a character beyond Latin-1 was met while writing Latin-1.
    bool Representable() const { return representable_; }

    // Bytes that are part of the format.
    void Put(std::string_view bytes)
    {
        if (out_)
            std::memcpy(out_ + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    void PutText(QStringView text, ExportEscape escape);

    // A comma field of the given length was put at (col, row); the first one longer than the
    // reader takes is kept.
    void NoteField(std::size_t length, int col, int row)
    {
        if (length > kMaxFieldLength && !overlong_) {
            overlong_ = true;
            overlongCol_ = col;
            overlongRow_ = row;
        }
    }
    bool Overlong() const { return overlong_; }
    int OverlongCol() const { return overlongCol_; }
    int OverlongRow() const { return overlongRow_; }

    // A cell's text; the measuring pass also looks for disallowed characters in it. The bytes
    // of a cell that are already what the export holds are copied without decoding.
    void PutCell(const TGridCellView& cell, ExportEscape escape, int col, int row);

private:
    template <ExportEscape escape>
    void PutBytes(const TGridCellView& cell, int col, int row);
    void PutPlain(std::string_view bytes);
    void PutDecodedCell(QStringView text, ExportEscape escape, int col, int row);
    bool CopiesUnchanged(const TGridCellView& cell, ExportEscape escape) const;
    bool CountBytes(const TGridCellView& cell, ExportEscape escape, bool& disallowed);
    bool CopyBytes(const TGridCellView& cell, ExportEscape escape);
    void PutCharacter(char32_t c, ExportEscape escape);
    void PutUtf8(char32_t c);
    void Byte(unsigned char b)
    {
        if (out_)
            out_[size_] = char(b);
        ++size_;
    }

    ExportEncoding encoding_;
    char* out_;
    ExportRefusalScan* scan_;
    std::size_t size_ = 0;
    bool representable_ = true;
    bool overlong_ = false;
    int overlongCol_ = 0;
    int overlongRow_ = 0;
};
