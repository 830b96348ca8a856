#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what reaches Qt's logging while it lives; the previous handler
// comes back when it goes.
struct MessageCapture {
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        lines() << message;
    }
    QtMessageHandler previous;
    MessageCapture() : previous(qInstallMessageHandler(&MessageCapture::handler)) { lines().clear(); }
    ~MessageCapture() { qInstallMessageHandler(previous); }
    int count(const QString& text) const { return lines().filter(text).size(); }
};
