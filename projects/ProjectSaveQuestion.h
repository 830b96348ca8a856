#pragma once
#include <QString>

#include <functional>

// The manager asks before unsaved changes could be lost. It has no widgets of
// its own: whoever shows the project (a browser, a main window, a test)
// installs the question.
enum class ProjectSaveAnswer { Save, Discard, Cancel };

using ProjectSaveQuestion =
    std::function<ProjectSaveAnswer(const QString& title, const QString& text)>;
