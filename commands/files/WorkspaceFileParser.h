#pragma once
#include "commands/files/WorkspaceFile.h"

#include <QJsonValue>
#include <QString>

#include <vector>

// Reads a well-formed workspace file straight from its bytes, numbers parsed
// in place, without building a JSON document first. It only ever accepts what
// the JSON reader accepts, with the same values; at the first thing it does
// not expect it gives up without a message, and the JSON reader then reads
// the file and names the problem.
class WorkspaceFileParser
{
public:
    WorkspaceFileParser(const char* begin, const char* end, const WorkspaceFile::Progress& progress);

    bool read(QList<WorkspaceFile::Variable>* out);
    // The root's "version" as read (undefined when the file has none).
    const QJsonValue& version() const { return m_version; }

private:
    // A variable's "data" as written: one of these forms.
    struct Data {
        enum Kind { None, Number, Text, Bool, Row, Rows } kind = None;
        double number = 0;
        bool isInteger = false; // a JSON integer literal, held exactly as Qt holds it
        QString text;
        bool flag = false;
        std::vector<double> values; // Row: the elements; Rows: row after row
        qint64 rows = 0;
        qint64 cols = 0;
    };
    struct Fields {
        QString type;
        Data data;
        QString mark; // an array's "class"
        bool hasRows = false;
        bool hasCols = false;
        Data rows;
        Data cols;
    };

    bool readVariables(QList<WorkspaceFile::Variable>* out);
    bool readFields(Fields* fields);
    bool readData(Data* data);
    bool readRow(std::vector<double>* values, qint64* count);
    bool readElement(double* out);
    bool readNumber(Data* data);
    bool readString(QString* out);
    bool skipValue(int depth);
    bool finish(const QString& name, Fields& fields, WorkspaceFile::Variable* out) const;

    void skipSpace();
    bool take(char c);
    bool takeWord(const char* word);
    void reportProgress();

    const char* m_begin;
    const char* m_pos;
    const char* m_end;
    WorkspaceFile::Progress m_progress;
    int m_lastPercent = -1;
    QJsonValue m_version = QJsonValue(QJsonValue::Undefined);
};
