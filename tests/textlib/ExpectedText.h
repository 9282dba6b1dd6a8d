#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// Builds the bytes a text file of either output form should hold, from a
// plain description, so test tables state their expectations briefly. The
// byte-exact tests spell their bytes out instead of using this.
namespace expected {

inline QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

class TextFile {
public:
    explicit TextFile(bool utf16) : m_utf16(utf16) {}

    TextFile &bom()
    {
        m_bytes += m_utf16 ? QByteArray("\xFF\xFE", 2) : QByteArray("\xEF\xBB\xBF", 3);
        return *this;
    }
    TextFile &text(const QString &utf8Text)
    {
        if (m_utf16) {
            m_bytes += utf16le(utf8Text);
        } else {
            QByteArray raw = utf8Text.toUtf8();
            raw.replace("\n", "\r\n");
            m_bytes += raw;
        }
        return *this;
    }
    TextFile &lineEnd()
    {
        m_bytes += m_utf16 ? QByteArray("\r\0\n\0", 4) : QByteArray("\r\n", 2);
        return *this;
    }
    TextFile &marker(std::int64_t page)
    {
        const QString hyphens(61, u'-');
        return text(hyphens + "page " + QString::number(page) + hyphens).lineEnd().lineEnd();
    }
    TextFile &paragraph(const QString &utf8Text) { return text(utf8Text).lineEnd().lineEnd(); }
    TextFile &paragraphs(const QStringList &texts)
    {
        for (const QString &t : texts)
            paragraph(t);
        return *this;
    }
    TextFile &noContent() { return text("NO XML Child!!!").lineEnd(); }

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    bool m_utf16;
    QByteArray m_bytes;
};

} // namespace expected
