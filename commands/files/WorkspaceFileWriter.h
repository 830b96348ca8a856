#pragma once
#include <QByteArray>
#include <QString>

#include <string>

class NVRMatrixDouble;

// Streams the compact JSON text of a workspace file. Keys are written in
// ascending order, as Qt's JSON writer orders them, so the text reads back
// the same either way; numbers use the shortest form that reads back
// exactly, non-finite ones the strings "NaN", "Inf" and "-Inf".
class WorkspaceFileWriter
{
public:
    explicit WorkspaceFileWriter(std::size_t expectedBytes);

    void raw(const char* text);
    void string(const QString& text);
    // A text given as its UTF-8 bytes (plain ASCII is such bytes already).
    void string(const char* utf8, std::size_t size);
    void number(double value);
    void integer(long long value);
    // Rows of the matrix as arrays of numbers; onRow(rowsDone) after each row.
    template <typename OnRow>
    void matrixRows(const NVRMatrixDouble& m, OnRow onRow);

    QByteArray take();
    // Bytes written so far; truncate drops what came after such a mark.
    std::size_t size() const { return m_out.size(); }
    void truncate(std::size_t size) { m_out.resize(size); }

private:
    std::string m_out;
};

#include "core/NVRMatrixDouble.h"

template <typename OnRow>
void WorkspaceFileWriter::matrixRows(const NVRMatrixDouble& m, OnRow onRow)
{
    m_out += '[';
    for (int r = 0; r < m.rows(); ++r) {
        if (r > 0)
            m_out += ',';
        m_out += '[';
        for (int c = 0; c < m.cols(); ++c) {
            if (c > 0)
                m_out += ',';
            number(m(r, c));
        }
        m_out += ']';
        onRow(r + 1);
    }
    m_out += ']';
}
