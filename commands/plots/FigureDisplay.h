#pragma once
#include <QList>
#include <QString>

#include <functional>

// Where a rendered figure is shown: NVRHooks::installAll installs the main
// window's figure windows here; a test may install a view of its own over
// it until it uninstalls. Without a view the image stays in the private
// folder.
class FigureDisplay
{
public:
    // Shows (or refreshes) the view of figure `number` from the image.
    using ShowHook = std::function<void(int number, const QString& imagePath)>;
    // Removes the views of the closed figures.
    using CloseHook = std::function<void(const QList<int>& numbers)>;
    // Removes every figure view, those drawn outside the figure state too.
    using CloseAllHook = std::function<void()>;

    // Returns a key; uninstall with it removes only that installation, and
    // the one installed before it shows again.
    static int install(ShowHook show, CloseHook close, CloseAllHook closeAll = {});
    static void uninstall(int key);
    static bool installed();

    // False when no view is installed.
    static bool show(int number, const QString& imagePath);
    static void close(const QList<int>& numbers);
    static void closeAll();

    // A figure whose window the user closed: it leaves the figure state
    // before the next figure operation, so nothing draws it again.
    static void closedByUser(int number);
    static QList<int> takeClosedByUser();

    // Numbers of figure windows drawn outside the figure state (Python
    // code's own figures): a new figure of the state skips them, so the two
    // share one numbering.
    static void setTakenElsewhere(const QList<int>& numbers);
    static QList<int> takenElsewhere();

    // The name figure(n, 'Name', ...) gave; the window title shows it.
    static void setName(int number, const QString& name, bool numberTitle);
    // "Figure 1", "Figure 1: name", or the name alone without the number.
    static QString windowTitle(int number);
};
