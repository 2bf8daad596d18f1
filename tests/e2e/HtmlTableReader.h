#pragma once
// Reads the table back out of an exported HTML page, as a tolerant HTML reader would: the page
// is split into tags and text, unquoted attributes allowed; every element must be closed in
// order (HR and BR stand alone), no text may stand between table rows or cells, and the text
// of each cell has its character references decoded. A raw "<" or "&" in a cell's text
// shows up as a tag the page does not use or as text that is not the cell's.

#include "RandomTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class HtmlTableReader {
public:
    // False with Error() set when the page does not parse.
    // A page that does not say it is UTF-8 is decoded as 8-bit text, as readers that follow
    // the HTML standard's default for unlabelled pages do (those bytes mean Latin-1 here).
    bool Read(const QByteArray& page)
    {
        const QByteArray head = page.left(page.indexOf("<TITLE>"));
        utf8_ = head.contains("<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
        const QString text = utf8_ ? QString::fromUtf8(page) : QString::fromLatin1(page);
        if (!text.startsWith("<!DOCTYPE HTML PUBLIC "))
            return Fail("no document type first");
        qsizetype pos = text.indexOf('>') + 1;
        while (pos < text.size()) {
            const qsizetype open = text.indexOf('<', pos);
            if (!TakeText(text.mid(pos, (open < 0 ? text.size() : open) - pos)))
                return false;
            if (open < 0)
                break;
            const qsizetype close = text.indexOf('>', open);
            if (close < 0)
                return Fail("a tag is not closed");
            if (!TakeTag(text.mid(open + 1, close - open - 1)))
                return false;
            pos = close + 1;
        }
        return open_.empty() || Fail("not closed: " + open_.back());
    }

    const Table& Rows() const { return rows_; }
    const QString& Error() const { return error_; }
    bool LabelledUtf8() const { return utf8_; }

private:
    bool Fail(const QString& error)
    {
        error_ = error;
        return false;
    }

    bool TakeTag(const QString& tag)
    {
        const bool closing = tag.startsWith('/');
        const QString name = tag.mid(closing ? 1 : 0).section(' ', 0, 0).toUpper();
        static const QStringList known{"HTML", "HEAD", "TITLE", "STYLE", "BODY", "HR", "B", "BR", "META", "TABLE", "TBODY", "TR", "TD"};
        if (!known.contains(name))
            return Fail("unknown tag <" + tag + ">");
        if (name == "HR" || name == "BR" || name == "META")
            return !closing || Fail("closed " + name);
        if (closing) {
            if (open_.empty() || open_.back() != name)
                return Fail("</" + name + "> closes " + (open_.empty() ? QString("nothing") : open_.back()));
            open_.pop_back();
            return true;
        }
        open_.push_back(name);
        if (name == "TR")
            rows_.emplace_back();
        if (name == "TD") {
            if (rows_.empty() || open_.size() < 2 || open_[open_.size() - 2] != "TR")
                return Fail("cell outside a row");
            rows_.back() << QString();
        }
        return true;
    }

    bool TakeText(const QString& text)
    {
        if (text.isEmpty())
            return true;
        const QString inside = open_.empty() ? QString() : open_.back();
        if (inside == "TD") {
            rows_.back().back() += Decoded(text);
            return true;
        }
        if (inside == "TITLE" || inside == "STYLE" || inside == "B" || text.trimmed().isEmpty())
            return true;
        return Fail("text \"" + text.left(40) + "\" outside a cell");
    }

    static QString Decoded(const QString& text)
    {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype end = text[i] == '&' ? text.indexOf(';', i) : -1;
            const QString entity = end < 0 ? QString() : text.mid(i + 1, end - i - 1);
            if (entity == "amp" || entity == "lt" || entity == "gt" || entity == "quot") {
                out += entity == "amp" ? '&' : entity == "lt" ? '<' : entity == "gt" ? '>' : '"';
                i = end;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    std::vector<QString> open_;
    Table rows_;
    QString error_;
    bool utf8_ = false;
};
