#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// The program's command line: run mode and options.
class NVRCommandLineParser
{
public:
    enum Mode { GuiMode = 0, HeadlessMode = 1, TestMode = 2 };

    // The arguments include the program path at index 0.
    bool parse(const QStringList& arguments);
    bool isSet(const QString& option) const { return m_options.contains(option); }
    QString value(const QString& option) const { return m_options.value(option); }
    QString errorString() const { return m_error; }
    int mode() const { return m_mode; }

    static QString helpText();

private:
    bool validate();
    bool parseOption(const QString& argument, const QString& nextArgument);

    int m_mode = GuiMode;
    QMap<QString, QString> m_options;
    QString m_error;
};
