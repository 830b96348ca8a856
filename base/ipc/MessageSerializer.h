#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

namespace Nuvrel {
namespace IPC {

class Serializer;

// Wraps one Serializer (its Qt child); declared only, no channel uses it.
class MessageSerializer : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit MessageSerializer(QObject* parent = nullptr);
    ~MessageSerializer() override;

    Serializer* serializer() const { return m_serializer; }

private:
    QPointer<Serializer> m_serializer;
    QString m_lastMessage;
};

} // namespace IPC
} // namespace Nuvrel
