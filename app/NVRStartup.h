#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QSplashScreen;
class QWidget;

// Start-up and shut-down of the two run modes. `main` parses the command line
// and calls one of the two run functions.
int runGuiApplication(int& argc, char** argv);
int runHeadlessMode(int& argc, char** argv);

void setupApplicationInfo();
void setupLogging();
bool initializeCoreComponents(const QStringList& arguments);
void finishSplash(QSplashScreen* splash, QWidget* mainWindow);

// Installed with qInstallMessageHandler by setupLogging.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Painter noise that the message handler drops.
bool isSuppressedMessage(QtMsgType type, const QString& message);

// Message patterns of the two modes.
QString guiMessagePattern();
QString headlessMessagePattern();
