/*
 * Walks a widget tree and reports each matching text with its class, object name and role.
 * chineseTexts gathers the texts by widget type and asks chinese about each one. An empty list
 * means nothing was found in the properties it reads; visibility is not looked at, so hidden
 * widgets count too.
 */
#pragma once
// The texts a widget tree shows that hold a Chinese character, for checks
// that an English session shows none. The native names of the languages
// offered are not counted.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace nvrtest {

// The ranges also cover CJK punctuation and full-width forms, so a lone full-width comma counts. A
// native name is excused only when it is the whole text, blanks aside: "中文" passes, "Language: 中文"
// does not.
inline bool chinese(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    static const QStringList nativeNames = {QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                                            QStringLiteral("日本語"), QStringLiteral("中文")};
    return !nativeNames.contains(text.trimmed()) && text.contains(cjk);
}

// Every text the widget and its children show, each with where it was found.
inline QStringList chineseTexts(QWidget* root)
{
    QStringList found;
    // The strings go into one arg call, so a %1 inside a widget's text is not taken for a
    // placeholder. Long texts are cut to 120 characters.
    auto check = [&found](const QObject* o, const char* what, const QString& text) {
        if (chinese(text))
            found << QStringLiteral("%1 %2 %3: %4")
                         .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                              QString::fromLatin1(what), text.left(120));
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren returns descendants at every level but not the root, which is added here.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        check(w, "title", w->windowTitle());
        check(w, "tooltip", w->toolTip());
        check(w, "status tip", w->statusTip());
        // The casts are separate tests, not a chain, and each reads what its own type adds to the
        // three texts above. The line edit inside an editable combo box is a child as well, so its
        // text can appear twice.
        if (auto* l = qobject_cast<QLabel*>(w))
            check(w, "label", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(w, "button", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check(w, "group", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            check(w, "placeholder", e->placeholderText());
            check(w, "line", e->text());
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            check(w, "placeholder", e->placeholderText());
            check(w, "text", e->toPlainText());
        }
        if (auto* e = qobject_cast<QTextEdit*>(w)) {
            check(w, "placeholder", e->placeholderText());
            check(w, "text", e->toPlainText());
        }
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                check(w, "tab", t->tabText(i));
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                check(w, "item", c->itemText(i));
        // A column without a header item gives null and is skipped. Cell contents are not read.
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i))
                    check(w, "header", t->horizontalHeaderItem(i)->text());
        if (auto* t = qobject_cast<QTreeWidget*>(w))
            if (t->headerItem())
                for (int i = 0; i < t->columnCount(); ++i)
                    check(w, "header", t->headerItem()->text(i));
        if (auto* m = qobject_cast<QMenu*>(w))
            check(w, "menu", m->title());
    }
    // Actions are not widgets, so they need their own search; those owned by an object outside the
    // tree are not reached. An action without a tooltip returns its text as one, so one text can
    // be reported twice.
    for (QAction* a : root->findChildren<QAction*>()) {
        check(a, "action", a->text());
        check(a, "action tooltip", a->toolTip());
        check(a, "action status tip", a->statusTip());
    }
    return found;
}

} // namespace nvrtest
