#include "base/ipc/Serializer.h"

namespace Nuvrel {
namespace IPC {

Serializer::Serializer(QObject* parent) : QObject(parent) {}

Serializer::~Serializer() = default;

} // namespace IPC
} // namespace Nuvrel
