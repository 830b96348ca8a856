#include "commands/plots/FigureDisplay.h"

namespace {

struct Hooks {
    FigureDisplay::ShowHook show;
    FigureDisplay::CloseHook close;
    int key = 0;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace

int FigureDisplay::install(ShowHook show, CloseHook close)
{
    static int serial = 0;
    hooks() = {std::move(show), std::move(close), ++serial};
    return serial;
}

void FigureDisplay::uninstall(int key)
{
    if (hooks().key == key)
        hooks() = {};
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

void FigureDisplay::close(const QList<int>& numbers)
{
    if (hooks().close)
        hooks().close(numbers);
}
