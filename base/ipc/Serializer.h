#pragma once
#include <QObject>
#include <QString>

namespace Nuvrel {
namespace IPC {

// Message serializer for inter-process messages; declared only, no channel
// uses it.
class Serializer : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Serializer(QObject* parent = nullptr);
    ~Serializer() override;

    int formatVersion() const { return m_formatVersion; }
    int bufferSize() const { return m_bufferSize; }

Q_SIGNALS:
    void serializationError(QString error);
    void deserializationError(QString error);

private:
    int m_formatVersion = 1;
    int m_bufferSize = 1024;
    qint64 m_bytesWritten = 0;
    qint64 m_bytesRead = 0;
};

} // namespace IPC
} // namespace Nuvrel
