#pragma once
#include <QString>

class QIcon;

// Fixed texts and pictures of the main window.
class MainWindowTexts
{
public:
    static QString productTitle();
    // An icon from the resources; an empty icon when the picture is not there.
    static QIcon resourceIcon(const QString& path);
    // The application icon at every size the desktop asks for.
    static QIcon windowIcon();
    // The read-only page shown when the window opens.
    static QString welcomeText();
    // The Python page that the Examples action opens.
    static QString exampleText();
    // The text of a new Python file.
    static QString newFileTemplate();
};
