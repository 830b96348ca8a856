/*
 * Checks object creation and ownership for a plugin manager and two serializer classes: two are
 * built through their meta-objects and asked for their initial state, and the third must own the
 * serializer it hands out.
 */
#include "app/NVRPluginManager.h"
#include "base/ipc/MessageSerializer.h"
#include "base/ipc/Serializer.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// newInstance returns null unless the class has an invokable constructor that matches, here one
// without arguments.
TEST(InactiveComponents, MetaObjectsCanDefaultConstructThem)
{
    std::unique_ptr<QObject> plugins(NVRPluginManager::staticMetaObject.newInstance());
    ASSERT_NE(plugins, nullptr);
    EXPECT_EQ(qobject_cast<NVRPluginManager*>(plugins.get())->pluginCount(), 0);
    EXPECT_GE(NVRPluginManager::staticMetaObject.indexOfSignal("pluginError(QString,QString)"), 0);

    std::unique_ptr<QObject> serializer(Nuvrel::IPC::Serializer::staticMetaObject.newInstance());
    ASSERT_NE(serializer, nullptr);
    auto* s = qobject_cast<Nuvrel::IPC::Serializer*>(serializer.get());
    EXPECT_EQ(s->formatVersion(), 1);
    EXPECT_EQ(s->bufferSize(), 1024);
}

TEST(InactiveComponents, MessageSerializerOwnsItsSerializer)
{
    // QPointer becomes null when its object is destroyed, so it can be tested safely after the
    // owner has gone.
    QPointer<Nuvrel::IPC::Serializer> inner;
    {
        Nuvrel::IPC::MessageSerializer message;
        inner = message.serializer();
        ASSERT_FALSE(inner.isNull());
        EXPECT_EQ(inner->parent(), &message);
    }
    EXPECT_TRUE(inner.isNull());
}

} // namespace
