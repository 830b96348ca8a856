/*
 * Forwards show and close requests to the most recently installed view and keeps the window
 * bookkeeping beside it: names, numbers the user closed, and numbers used elsewhere. With nothing
 * installed, hooks() supplies empty hooks, so show() returns false and the close calls skip the
 * view. The state lives in function-local statics, created on first use, so callers do not depend
 * on static initialization order.
 */
#include "commands/plots/FigureDisplay.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>

#include <utility>

namespace {

struct Hooks {
    FigureDisplay::ShowHook show;
    FigureDisplay::CloseHook close;
    FigureDisplay::CloseAllHook closeAll;
    // install() counts from 1, so 0 never identifies an installation.
    int key = 0;
};

// The installations in order; the last one shows. Removing it hands the
// figures back to the one before (a test's view over the application's).
QList<Hooks>& installations()
{
    static QList<Hooks> list;
    return list;
}

struct Name {
    QString text;
    bool numberTitle = true;
};

QMap<int, Name>& names()
{
    static QMap<int, Name> map;
    return map;
}

// The reference points into the list or at the static empty entry; do not hold it across install()
// or uninstall().
const Hooks& hooks()
{
    static const Hooks none;
    return installations().isEmpty() ? none : installations().constLast();
}

QList<int>& userClosed()
{
    static QList<int> numbers;
    return numbers;
}

QList<int>& elsewhere()
{
    static QList<int> numbers;
    return numbers;
}

} // namespace

int FigureDisplay::install(ShowHook show, CloseHook close, CloseAllHook closeAll)
{
    static int serial = 0;
    installations().append({std::move(show), std::move(close), std::move(closeAll), ++serial});
    return serial;
}

// Removes by key, not from the end, so views may leave in any order. An unknown key removes
// nothing.
void FigureDisplay::uninstall(int key)
{
    installations().removeIf([key](const Hooks& h) { return h.key == key; });
}

bool FigureDisplay::installed()
{
    return static_cast<bool>(hooks().show);
}

bool FigureDisplay::show(int number, const QString& imagePath)
{
    if (!hooks().show)
        return false;
    hooks().show(number, imagePath);
    return true;
}

// Names go even without a view, so a later figure with the same number does not inherit the old
// title.
void FigureDisplay::close(const QList<int>& numbers)
{
    for (int n : numbers)
        names().remove(n);
    if (hooks().close)
        hooks().close(numbers);
}

void FigureDisplay::closeAll()
{
    if (hooks().closeAll)
        hooks().closeAll();
}

void FigureDisplay::closedByUser(int number)
{
    names().remove(number);
    if (!userClosed().contains(number))
        userClosed() << number;
}

// Hands over the list and empties it in one step, so a closure is delivered once and the caller
// must act on it.
QList<int> FigureDisplay::takeClosedByUser()
{
    return std::exchange(userClosed(), {});
}

void FigureDisplay::setTakenElsewhere(const QList<int>& numbers)
{
    elsewhere() = numbers;
}

QList<int> FigureDisplay::takenElsewhere()
{
    return elsewhere();
}

void FigureDisplay::setName(int number, const QString& name, bool numberTitle)
{
    names().insert(number, {name, numberTitle});
}

// Figure 2 named "a" gives "Figure 2: a", or "a" with numberTitle off. Without a name the number
// is shown regardless of that flag.
QString FigureDisplay::windowTitle(int number)
{
    const Name name = names().value(number);
    if (name.text.isEmpty())
        return QCoreApplication::translate("FigureDisplay", "Figure %1").arg(number);
    if (!name.numberTitle)
        return name.text;
    return QCoreApplication::translate("FigureDisplay", "Figure %1: %2").arg(number).arg(name.text);
}
