/*
 * Creates the one Serializer that the wrapper owns through Qt parenting, not through its QPointer.
 */
#include "base/ipc/MessageSerializer.h"

#include "base/ipc/Serializer.h"

namespace Nuvrel {
namespace IPC {

MessageSerializer::MessageSerializer(QObject* parent)
    : QObject(parent), m_serializer(new Serializer(this))
{
}

MessageSerializer::~MessageSerializer() = default;

} // namespace IPC
} // namespace Nuvrel
